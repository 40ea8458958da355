#pragma once

// Page detection: how much a quad looks like a sheet on the desk (edge support along its sides,
// contrast across them, size), and keeping the best of candidates that overlap.

#include <array>
#include <cstddef>
#include <vector>

#include <opencv2/core.hpp>

#include "imaging/DetectionCues.h"

namespace qxsdk::imaging::detect {

struct Candidate
{
    std::array<cv::Point2f, 4> q;
    double area = 0;
    double shape = 1; // how four-sided the outline is and how well it fills its quad
    double score = 0;
};

struct CandidateLimits
{
    double minArea = 0;
    double maxArea = 0;
    double minFill = 0; // of the convex hull that the quad keeps
};

// How far the sides' edges run on past the corners (0-1): a sheet's edges end at its corners,
// a grid's lines (tiles, a plaid, a window) run on.
double edgesRunOn(const EdgeField& edges, const std::array<cv::Point2f, 4>& q);

// How much a quad looks like a sheet on the desk: edge support along all four sides, contrast
// across them, and size. 0 when it does not.
double quadScore(const Cues& cues, const std::array<cv::Point2f, 4>& q, const CandidateLimits& limits);

double sharedArea(const Candidate& a, const Candidate& b);

double overlapRatio(const Candidate& a, const Candidate& b);

// Keeps the first of each group of candidates that overlap by more than `maxOverlap`, at most
// `limit` of them (the list is sorted best first).
void keepDistinct(std::vector<Candidate>& candidates, double maxOverlap, size_t limit);

double meanInside(const cv::Mat& gray, const std::array<cv::Point2f, 4>& q);

// Median grey level inside `outer` and, when given, outside `inner`.
int medianBetween(const cv::Mat& gray, const std::array<cv::Point2f, 4>* inner, const std::array<cv::Point2f, 4>& outer);

} // namespace qxsdk::imaging::detect
