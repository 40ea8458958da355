#pragma once

// Page detection: where candidate quads come from. Outlines of edges and of bright or
// differently coloured regions, each reduced to its largest inscribed quad, and areas that
// faint edges enclose (a white sheet on a white desk).

#include <vector>

#include <opencv2/core.hpp>

#include "imaging/CandidateScoring.h"

namespace qxsdk::imaging::detect {

// Turns each outline into a quad candidate and scores it by edge support along all four
// sides, contrast across them, how four-sided the shape is and how well it fills the quad.
void collectCandidates(const std::vector<std::vector<cv::Point>>& contours, bool regions, const Cues& cues,
                       const CandidateLimits& limits, std::vector<Candidate>& out);

std::vector<std::vector<cv::Point>> outlines(const cv::Mat& binary, int mode);

// Bright-region masks: a threshold between the two main levels of the map, then small specks
// removed and text and creases inside the sheet closed.
cv::Mat regionMask(const cv::Mat& map, int closeSize);

// Areas that faint edges enclose: a white sheet on a white desk may differ from it by no more
// than a thin line along its outline. Everything that the picture's border reaches without
// crossing an edge is desk. Veins, grain or text lines joined to a sheet are narrower than the
// sheet, so each area is cut down to its core, the part lying deeper inside than half the
// area's greatest depth. A convex sheet's core has the sheet's shape with each side moved in by
// that depth: the core's quad, its sides moved out again and fitted to the edges, is the
// candidate. The areas are measured at half the work size, which is plenty for depths of tens of
// pixels.
void collectEnclosed(const cv::Mat& blurred, int low, int high, const Cues& cues, const CandidateLimits& limits,
                     std::vector<Candidate>& out);

} // namespace qxsdk::imaging::detect
