/*
 * Finds movers by comparing frames channel by channel, learns their colours and measures how far a
 * picture has slid. Pixel findings travel as a mask of one byte per pixel: changedBlobs builds one
 * and hands it to groupBlobs, and ColourModel::likelyPrey returns one in the same form. learn has
 * to gather mover samples before likelyPrey can mark anything. The colour counts are the only
 * state kept between calls.
 */
#include "tools/screen_hunter/motion_eye.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace hunter {

namespace {

// The largest of the three colour differences, alpha left out: (10, 20, 30) against (12, 60, 30)
// gives 40.
int channelChange(const uint8_t* p, const uint8_t* q) {
  return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// The scope's surround and the reticle's lines are pure black: never prey.
bool isBlack(const uint8_t* p) {
  return std::max({p[0], p[1], p[2]}) <= 8;
}

}  // namespace

std::vector<Blob> changedBlobs(const Frame& a, const Frame& b, const std::vector<uint8_t>& ignore,
                               const EyeSettings& settings) {
  const int w = a.width, h = a.height;
  if (w != b.width || h != b.height || w <= 0 || h <= 0) return {};
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  std::vector<uint8_t> mark(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!ignore.empty() && ignore[i]) continue;
    if (channelChange(&a.rgba[i * 4], &b.rgba[i * 4]) > settings.threshold) mark[i] = 1;
  }
  return groupBlobs(std::move(mark), w, h, settings);
}

// Flood fill with its own stack, so a large blob can't exhaust the call stack. The mask is a copy
// because the fill overwrites it.
std::vector<Blob> groupBlobs(std::vector<uint8_t> mark, int w, int h, const EyeSettings& settings) {
  // 1 marked, 2 already in a blob.
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  std::vector<Blob> blobs;
  std::vector<int> stack;
  for (size_t start = 0; start < n; ++start) {
    if (mark[start] != 1) continue;
    Blob blob;
    blob.left = blob.top = std::numeric_limits<int>::max();
    blob.right = blob.bottom = -1;
    double sx = 0, sy = 0;
    // Marked when pushed, not when popped, so a pixel reached from several neighbours is still
    // counted once.
    mark[start] = 2;
    stack.assign(1, static_cast<int>(start));
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % w, y = i / w;
      ++blob.pixels;
      sx += x;
      sy += y;
      blob.left = std::min(blob.left, x);
      blob.right = std::max(blob.right, x);
      blob.top = std::min(blob.top, y);
      blob.bottom = std::max(blob.bottom, y);
      // The window is a square: with reach 2, marked pixels at x 10 and x 12 join across an
      // unmarked one between them.
      for (int dy = -settings.reach; dy <= settings.reach; ++dy) {
        const int ny = y + dy;
        if (ny < 0 || ny >= h) continue;
        for (int dx = -settings.reach; dx <= settings.reach; ++dx) {
          const int nx = x + dx;
          if (nx < 0 || nx >= w) continue;
          const int j = ny * w + nx;
          if (mark[static_cast<size_t>(j)] == 1) {
            mark[static_cast<size_t>(j)] = 2;
            stack.push_back(j);
          }
        }
      }
    }
    blob.x = static_cast<float>(sx / blob.pixels);
    blob.y = static_cast<float>(sy / blob.pixels);
    blobs.push_back(blob);
  }
  // A walking animal changes at its legs and head more than at its flank: join the parts.
  for (bool merged = true; merged && settings.join > 0;) {
    // Each merge restarts the search, because the grown bounds may now touch a blob that was
    // passed over before.
    merged = false;
    for (size_t i = 0; i < blobs.size() && !merged; ++i) {
      for (size_t j = i + 1; j < blobs.size() && !merged; ++j) {
        Blob& p = blobs[i];
        const Blob& q = blobs[j];
        // Boxes are compared, not pixels. With join 3, a right edge at 10 and a left edge at 13
        // are close enough; 14 is too far.
        if (q.left > p.right + settings.join || p.left > q.right + settings.join ||
            q.top > p.bottom + settings.join || p.top > q.bottom + settings.join) {
          continue;
        }
        const float total = static_cast<float>(p.pixels + q.pixels);
        // Weighted by pixel count: 3 pixels at x 10 and 1 at x 14 give 11. p.pixels must keep its
        // old value until both centroids are done.
        p.x = (p.x * static_cast<float>(p.pixels) + q.x * static_cast<float>(q.pixels)) / total;
        p.y = (p.y * static_cast<float>(p.pixels) + q.y * static_cast<float>(q.pixels)) / total;
        p.left = std::min(p.left, q.left);
        p.right = std::max(p.right, q.right);
        p.top = std::min(p.top, q.top);
        p.bottom = std::max(p.bottom, q.bottom);
        p.pixels += q.pixels;
        blobs.erase(blobs.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  // Filtered after joining, so two parts of 2 pixels that merged into 4 survive a minimum of 3.
  std::erase_if(blobs, [&](const Blob& b) { return b.pixels < settings.minPixels; });
  std::sort(blobs.begin(), blobs.end(),
            [](const Blob& l, const Blob& r) { return l.pixels > r.pixels; });
  return blobs;
}

void ColourModel::learn(const Frame& a, const Frame& b, const Frame& c,
                        const std::vector<uint8_t>& ignore, int threshold) {
  const size_t n = c.rgba.size() / 4;
  if (a.rgba.size() != c.rgba.size() || b.rgba.size() != c.rgba.size()) return;
  for (size_t i = 0; i < n; ++i) {
    if (!ignore.empty() && ignore[i]) continue;
    const uint8_t* pc = &c.rgba[i * 4];
    if (isBlack(pc)) continue;
    const int fromB = channelChange(&b.rgba[i * 4], pc);
    const int fromA = channelChange(&a.rgba[i * 4], pc);
    // Both differences are needed: where a mover stood in b and has left by c, the pixel matches a
    // again, so the uncovered background isn't learnt as its colour.
    if (fromB > threshold && fromA > threshold) {
      m_mover[static_cast<size_t>(binOf(pc))] += 1.0;
      m_moverTotal += 1.0;
    } else if (i % 5 == 0 && fromB <= threshold / 2 && fromA <= threshold / 2) {
      m_still[static_cast<size_t>(binOf(pc))] += 1.0;
      m_stillTotal += 1.0;
    }
  }
}

std::vector<uint8_t> ColourModel::likelyPrey(const Frame& f,
                                             const std::vector<uint8_t>& ignore) const {
  // A colour counts when it is this many times likelier on a mover than on the landscape.
  constexpr double kOdds = 40.0;
  std::vector<bool> prey(kBins, false);
  for (size_t bin = 0; bin < prey.size(); ++bin) {
    // Also keeps an untrained model from dividing by a zero total, since all its bins are empty.
    if (m_mover[bin] < 3.0) continue;
    const double onMover = m_mover[bin] / m_moverTotal;
    // Adding one keeps an unseen landscape colour from having a zero share. With 10 of 100 mover
    // samples and 1 of 999 still ones, 0.1 beats 40 * 0.002 = 0.08; with 2 still ones the bar is
    // 0.12 and the colour fails.
    const double onLandscape = (m_still[bin] + 1.0) / (m_stillTotal + 1.0);
    prey[bin] = onMover > kOdds * onLandscape;
  }
  const size_t n = f.rgba.size() / 4;
  std::vector<uint8_t> marked(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!ignore.empty() && ignore[i]) continue;
    const uint8_t* p = &f.rgba[i * 4];
    if (!isBlack(p) && prey[static_cast<size_t>(binOf(p))]) marked[i] = 1;
  }
  return marked;
}

float changedShare(const Frame& a, const Frame& b, int threshold) {
  // Frames that can't be compared count as wholly changed.
  if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1.0f;
  const size_t n = a.rgba.size() / 4;
  size_t changed = 0;
  for (size_t i = 0; i < n; ++i) {
    if (channelChange(&a.rgba[i * 4], &b.rgba[i * 4]) > threshold) ++changed;
  }
  return static_cast<float>(changed) / static_cast<float>(n);
}

int horizontalShift(const Frame& a, const Frame& b, int range, int top, int bottom) {
  const int w = a.width;
  int best = 0;
  double bestCost = std::numeric_limits<double>::max();
  for (int shift = -range; shift <= range; ++shift) {
    double cost = 0;
    long long count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, a.height); y += 2) {
      // Keeps both x and x + shift inside the row: at width 100, shift -10 starts at 10 and shift
      // 10 stops before 90.
      for (int x = std::max(0, -shift); x < std::min(w, w - shift); x += 2) {
        const size_t i = static_cast<size_t>(y * w + x) * 4;
        const size_t j = static_cast<size_t>(y * w + x + shift) * 4;
        cost += channelChange(&a.rgba[i], &b.rgba[j]);
        ++count;
      }
    }
    // Overlaps that shrink with the shift must not win by being small.
    if (count > 0 && count * 2 > static_cast<long long>(w / 2) * ((bottom - top) / 2)) {
      cost /= static_cast<double>(count);
      // On a tie the lowest shift wins; if no overlap was large enough, the result stays 0.
      if (cost < bestCost) {
        bestCost = cost;
        best = shift;
      }
    }
  }
  return best;
}

}  // namespace hunter

namespace hunter {

// The search of horizontalShift with the axes exchanged. Both frames must have the same size, as
// a's width indexes both.
int verticalShift(const Frame& a, const Frame& b, int range, int left, int right) {
  const int w = a.width, h = a.height;
  int best = 0;
  double bestCost = std::numeric_limits<double>::max();
  for (int shift = -range; shift <= range; ++shift) {
    double cost = 0;
    long long count = 0;
    for (int y = std::max(0, -shift); y < std::min(h, h - shift); y += 2) {
      for (int x = std::max(left, 0); x < std::min(right, w); x += 2) {
        const size_t i = static_cast<size_t>(y * w + x) * 4;
        const size_t j = static_cast<size_t>((y + shift) * w + x) * 4;
        cost += channelChange(&a.rgba[i], &b.rgba[j]);
        ++count;
      }
    }
    // With 100 rows and 100 columns, a full overlap has 2500 samples: shift 50 leaves 1250 and is
    // refused, 48 leaves 1300 and qualifies.
    if (count > 0 && count * 2 > static_cast<long long>(h / 2) * ((right - left) / 2)) {
      cost /= static_cast<double>(count);
      if (cost < bestCost) {
        bestCost = cost;
        best = shift;
      }
    }
  }
  return best;
}

}  // namespace hunter
