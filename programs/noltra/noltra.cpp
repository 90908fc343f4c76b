// noltra - the calculation step between the pre-processor and the solver:
// it checks the model the building and slab steps left in the solver
// folder and writes the solved model's element file, its index for the 3D
// view and the solver's parameter record (calc/noltra), all as one output
// set, so that a refused or interrupted run leaves the earlier set whole.
// It takes no job: the solver folder holds the one calculated now.
//
// Exit codes: 0 done, 4 a refused model or any failure (the step frame's).
#include <string>

#include "noltra.h"
#include "paso.h"
#include "salpaso.h"
#include "velkfrnt.h"
#include "elemento.h"

#define MODULO_FUENTE "noltra (NOLTRA)"

static const paso_programa_t s_programa = {"noltra", 0};

static int trabajo(paso_t *paso)
{
    salpaso_t *set = paso_salidas(paso);
    nol_salidas_t s{};
    const char **destino[] = {&s.dat, &s.pos, &s.nelem, &s.usos, &s.lim, &s.frt};
    const char *final[] = {ELEM_FICH_DAT, ELEM_FICH_POS, ELEM_FICH_NELEM, ELEM_FICH_USOS, ELEM_FICH_LIM,
                           FR_FICH_PARAMETR_FRT};
    for (int i = 0; i < 6; i++) {
        *destino[i] = sp_anyade(set, final[i], SP_ANTES);
        if (*destino[i] == NULL) paso_fracasa(paso, "Salida rechazada %s", final[i]);
    }
    paso_mensaje(paso, "Comprobando el modelo");
    std::string errores;
    nol_resumen_t r{};
    if (!nol_convierte(&s, &errores, &r)) {
        if (!errores.empty() && errores.back() == '\n') errores.pop_back();
        paso_fracasa(paso, "Modelo rechazado: %s", errores.c_str());
    }
    paso_confirma(paso);
    paso_mensaje(paso, "%lu registros, %lu elementos indexados, %u subestructuras, %lu usos", (unsigned long)r.registros,
                 (unsigned long)r.indexados, (unsigned)r.numSST, (unsigned long)r.usos);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
