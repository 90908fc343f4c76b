// prueba_obra_estribos.h - the smallest job a stirrup text reads: design
// code 1 and one diameter series for the beams (names "6" and "8"), one
// beam series pointing at it.  Header only; not to be copied (the job
// points into the record).
#pragma once

#include "datmater.h"
#include "obra.h"

struct PruebaObraEstribos {
    diametro_t diams[2] = {};
    serie_diametros_t serie = {};
    serie_vigas_t serie_vigas = {};
    obra_t obra = {};
    PruebaObraEstribos()
    {
        diams[0].nombre = (char *)"6";
        diams[1].nombre = (char *)"8";
        serie = {2, diams};
        obra.normaHorm = 1;
        obra.datosRes.numSeries = 1;
        obra.datosRes.serie = &serie;
        obra.datosRes.VigasNormales = {1, &serie_vigas};
    }
    PruebaObraEstribos(const PruebaObraEstribos &) = delete;
    PruebaObraEstribos &operator=(const PruebaObraEstribos &) = delete;
};
