// Wall-clock time of `curvekick check-stages` over every shipped stage, with 1, 2, 4 ... up to the
// machine's cores tries at once (or up to --max-jobs J). Each run checks the whole build list from
// scratch into a folder of its own. Prints a self-check line (stages, clearable stages, tries, the same
// report at every job count) and one result line: seconds per job count and the speed-up over one job.
//   check_stages [--max-jobs J] [--assets DIR]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/curvekick/CheckStages.h"
#include "apps/curvekick/CommandLine.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  int maxJobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string assets = CK_BENCH_ASSETS;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--max-jobs")
      maxJobs = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--assets")
      assets = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: check_stages [--max-jobs J] [--assets DIR]\n");
      return 2;
    }
  }
  std::vector<int> counts;
  for (int j = 1; j < maxJobs; j *= 2) counts.push_back(j);
  counts.push_back(maxJobs);

  char pattern[] = "/tmp/ck-bench-check-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  std::string firstReport;
  bool same = true;
  std::string result;
  double oneJob = 0;
  int stages = 0, clearable = 0, trials = 0;
  for (const int jobs : counts) {
    ck::CommandLine options;
    options.command = ck::CommandLine::Command::CheckStages;
    options.assets = assets;
    options.jobs = jobs;
    options.out = (dir / std::to_string(jobs)).string();
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    const int status = ck::CheckStages::Run(options, out, err);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status == 2) {
      std::fprintf(stderr, "check_stages: %s", err.str().c_str());
      return 2;
    }
    const std::string report = Read(fs::path(*options.out) / "report.json");
    if (firstReport.empty()) {
      firstReport = report;
      oneJob = seconds;
      const nlohmann::json r = nlohmann::json::parse(report);
      for (const auto& s : r["stages"]) {
        ++stages;
        clearable += s["clearable"].get<bool>() ? 1 : 0;
        trials += s["trials"].get<int>();
      }
    } else if (report != firstReport) {
      same = false;
    }
    char part[96];
    std::snprintf(part, sizeof part, "%s%d job%s %.1f s (x%.2f)", result.empty() ? "" : ", ", jobs,
                  jobs == 1 ? "" : "s", seconds, oneJob / seconds);
    result += part;
  }
  fs::remove_all(dir);
  std::printf("check_stages self-check: stages=%d clearable=%d tries=%d same_report=%s\n", stages, clearable,
              trials, same ? "yes" : "NO");
  std::printf("check_stages: %s\n", result.c_str());
  return same && clearable == stages ? 0 : 1;
}
