// The one version of every executable, which checker's help text and the
// others' "--version" line print.
#pragma once

constexpr char checkerVersion[] = "0.6.1";
