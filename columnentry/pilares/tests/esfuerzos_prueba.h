// esfuerzos_prueba.h - the job's forces files held open by a design test:
// the worst-case sets' file (fEnv), the forces file (fEsf) and the check's
// record over them (calculo) that the schedule and the dialogs take.  A
// fixture takes FicherosEsfuerzos as a second base: abre_esfuerzos(nombre)
// once the design has written the files (those open are closed first),
// cierra_esfuerzos() in its TearDown or before the files are written again.
// With the schedule: abre_cuadro(obra, cuadro) opens the files, gives the
// reinforcement dialog the record and builds the schedule on it;
// cierra_cuadro(cuadro) takes the record back, frees the schedule and
// closes the files.  Header only.
#pragma once

#include <cstdio>

#include "cuadpil.h"
#include "cuadtipo.h"
#include "dgedarm_dlg.h"
#include "esfpil.h"
#include "velkio.h"

class FicherosEsfuerzos {
protected:
    void abre_esfuerzos(const char *obra)
    {
        cierra_esfuerzos();
        fEnv = esfpil_abre_fichero_pesimos(obra);
        fEsf = esfpil_abre_fichero_esfuerzos(obra);
        calculo = {fEsf, fEnv, NULL, NULL, NULL};
    }
    void cierra_esfuerzos()
    {
        if (fEnv != NULL) lc_fclose(fEnv);
        if (fEsf != NULL) lc_fclose(fEsf);
        fEnv = fEsf = NULL;
        calculo = {};
    }
    void abre_cuadro(obra_t *obra, cuadro_pilares_t *cuadro)
    {
        abre_esfuerzos(obra->nombre);
        dgedarm_pon_calculo(&calculo);
        cuadpil_crea(obra, &calculo, cuadro);
    }
    void cierra_cuadro(cuadro_pilares_t *cuadro)
    {
        dgedarm_pon_calculo(NULL);
        cuadpil_libera(cuadro);
        cierra_esfuerzos();
    }
    FILE *fEnv = NULL, *fEsf = NULL;
    cuadtipo_calculo_t calculo{};
};
