#include "canvas/EixosBancada.h"

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"

void DesenharEixos(PlotCanvas&, PlotCanvas&, CanvasImage&, CanvasImage&, EixosBancada&) {}
void MarcarRadianos(PlotCanvas&, const EixosBancada&) {}
void GraduarRadianos(PlotCanvas&, const EixosBancada&) {}
