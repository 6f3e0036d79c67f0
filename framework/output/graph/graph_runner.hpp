#pragma once

#include "framework/output/graph/codec/record_image.hpp"

/// The two ways to the graph programs. Each is false after a failure, which has been reported.
namespace zem {

/// Starts one program after another on the record, as its state asks, until that says "end".
bool out_show_graph_shared(RecordImage& record);

/// Merges the profile into the record, writes the plot file and starts the viewer on it.
bool out_show_graph_file(RecordImage& record, GraphDestination destination);

/// Writes the record to the plot file, where the graph viewer of the hot-key menu finds the last
/// graph. It takes the place of an earlier plot file and of no other file. False when it did not.
bool out_keep_plot_file(const RecordImage& record);

}  // namespace zem
