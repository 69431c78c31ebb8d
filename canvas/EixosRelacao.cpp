#include "canvas/EixosRelacao.h"

#include "canvas/PlotCanvas.h"

void EixosUnidades(PlotCanvas&, PlotCanvas&) {}
void EixosRadianos(PlotCanvas&, PlotCanvas&) {}
void IniciarTelas(const std::array<PlotCanvas*, 6>&) {}
