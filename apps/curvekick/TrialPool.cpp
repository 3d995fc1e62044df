/*
 * Runs numbered trials in forked child processes, a limited number at a time, so that a crash or
 * hang costs one outcome and not the whole batch. Each child sends its result through its own pipe
 * and exits. The parent loops over starting children, reading pipes, killing those past their
 * deadline and reaping the finished ones. Outcomes are stored by trial index, whatever order the
 * children end in.
 */
#include "apps/curvekick/TrialPool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace ck {

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  std::size_t index = 0;
  pid_t pid = -1;
  int fd = -1;  // read end of the child's result pipe; -1 once it closed
  Clock::time_point deadline;
  std::string output;
  bool killed = false;
};

// The first byte tells a returned trial ('+') from one that threw ('!').
[[noreturn]] void RunChild(int fd, std::size_t index, const std::function<std::string(std::size_t)>& trial) {
  std::string message;
  try {
    message = "+" + trial(index);
  } catch (const std::exception& e) {
    message = std::string("!") + e.what();
  } catch (...) {
    message = "!an exception that is not a std::exception";
  }
  const char* p = message.data();
  std::size_t left = message.size();
  // A pipe may accept only part of the message, so the rest is sent in further rounds. A write
  // that fails for good exits with 3, which the parent reports as a trial without a result.
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(3);
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  close(fd);
  // No destructors or exit handlers: they belong to the parent's copy of the process.
  _exit(0);
}

std::string Describe(int status) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    const char* name = strsignal(sig);
    return "crashed: signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : "");
  }
  if (WIFEXITED(status))
    return "exited with status " + std::to_string(WEXITSTATUS(status)) + " and no result";
  return "ended abnormally";
}

// `killed` is tested first, so a child past its deadline counts as hung whatever it had already
// written. Otherwise success takes exit status 0 and the '+' mark; a trial that returns an empty
// string sends just "+" and still counts as finished.
TrialPool::Outcome Finish(Child& child, int status, double timeoutSeconds) {
  TrialPool::Outcome o;
  if (child.killed) {
    o.failure = "hung: no result after " + std::to_string(static_cast<int>(timeoutSeconds)) + " s";
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !child.output.empty()) {
    if (child.output[0] == '+') {
      o.finished = true;
      o.output = child.output.substr(1);
    } else {
      o.failure = "threw: " + child.output.substr(1);
    }
  } else {
    o.failure = Describe(status);
  }
  return o;
}

}  // namespace

// At least one job is needed: with 0 no child would ever start and the loop in Run would not end.
TrialPool::TrialPool(int jobs, double timeoutSeconds)
    : jobs_(std::max(1, jobs)), timeoutSeconds_(timeoutSeconds) {}

std::vector<TrialPool::Outcome> TrialPool::Run(std::size_t count,
                                               const std::function<std::string(std::size_t)>& trial) const {
  std::vector<Outcome> outcomes(count);
  std::vector<Child> running;
  std::size_t next = 0;
  const auto timeout =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds_));

  while (next < count || !running.empty()) {
    while (next < count && running.size() < static_cast<std::size_t>(jobs_)) {
      int fds[2];
      if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("check-stages: cannot make a pipe");
      // Buffered output would be written twice, once by each copy of the process.
      std::cout.flush();
      std::cerr.flush();
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid < 0) throw std::runtime_error("check-stages: cannot start a trial process");
      if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], next, trial);
      }
      // The parent's copy of the write end has to go, or the pipe would never report end of file.
      // Closing it before the next fork also keeps later children from inheriting it.
      close(fds[1]);
      Child child;
      child.index = next;
      child.pid = pid;
      child.fd = fds[0];
      child.deadline = Clock::now() + timeout;
      running.push_back(std::move(child));
      ++next;
    }

    // Read whatever the children wrote; a closed pipe means the child is done (or died).
    std::vector<pollfd> polls;
    for (const Child& c : running)
      if (c.fd >= 0) polls.push_back({.fd = c.fd, .events = POLLIN, .revents = 0});
    // The 50 ms limit lets deadlines be checked while the children are silent. With no pipe left
    // open there are only exits to wait for, hence the short sleep.
    if (!polls.empty())
      poll(polls.data(), polls.size(), 50);
    else
      usleep(2000);
    for (Child& c : running) {
      if (c.fd < 0) continue;
      const auto it = std::find_if(polls.begin(), polls.end(), [&](const pollfd& p) { return p.fd == c.fd; });
      if (it == polls.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      // One read per child and pass; longer output waits in the pipe for the next pass. The pipe
      // is closed at end of file and not at the hang-up, since data may still be queued then.
      const ssize_t n = read(c.fd, buffer, sizeof buffer);
      if (n > 0) {
        c.output.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(c.fd);
        c.fd = -1;
      }
    }

    const auto now = Clock::now();
    for (auto it = running.begin(); it != running.end();) {
      if (!it->killed && now > it->deadline) {
        kill(it->pid, SIGKILL);
        it->killed = true;
      }
      // Waiting may block only for a killed child, which SIGKILL is sure to end. Another child can
      // close its pipe shortly before it exits, so it is merely polled and tried again on the next
      // pass.
      int status = 0;
      // A child is reaped once its pipe closed (all its output is in) or it was killed.
      if ((it->fd < 0 || it->killed) && waitpid(it->pid, &status, it->killed ? 0 : WNOHANG) == it->pid) {
        // A killed child may be reaped with its pipe still open, which would leak the descriptor.
        if (it->fd >= 0) close(it->fd);
        outcomes[it->index] = Finish(*it, status, timeoutSeconds_);
        it = running.erase(it);
      } else {
        ++it;
      }
    }
  }
  return outcomes;
}

}  // namespace ck
