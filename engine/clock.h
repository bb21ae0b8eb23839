#pragma once
// The source of real time. The program uses the steady clock; tests use a
// manual clock and move it by hand, so that no test sleeps.

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary fixed point; never goes backwards.
  virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() const override;
};

class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double now_ = 0;
};

}  // namespace engine
