/*
 * Starts the page run and makes its status main's result.
 */
#include "apps/web/WebRun.h"

int main() { return ck::WebRun::Start(); }
