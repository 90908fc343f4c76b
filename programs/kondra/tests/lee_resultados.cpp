// lee_resultados - reads back, for the tests of kondra, the envelopes a run
// left: for every column of the job its start set at posArranques and, for
// every stretch, its axial-bending and shear-torsion sets at posEnvolventes,
// through the column design's reader of EPP.  Every position must be set,
// every set read whole with at least one vertex of finite values, and the
// column's block closed by its 0 after its last stretch:
//
//     VELK_RAIZ=<drive> lee_resultados JOB     "leidos: P pilares, C conjuntos"
#include <cmath>
#include <cstdio>

#include "obra.h"
#include "obrapath.h"
#include "obtramo.h"
#include "paso.h"
#include "pilares.h"
#include "pilpesim.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "lee_resultados"

static const paso_programa_t s_programa = {"lee_resultados", 0};

static void lee(paso_t *paso, FILE *f, int32_t pos, const char *que, const char *pilar, uint16_t tramo, int sets)
{
    if (pos < 0) paso_fracasa(paso, "%s, tramo %u: %s sin posicion", pilar, (unsigned)tramo, que);
    fseek(f, pos, SEEK_SET);
    for (int k = 0; k < sets; k++) {
        pesimos_t p{};
        if (!pilpesim_lee(&p, f) || p.vertices.numero == 0)
            paso_fracasa(paso, "%s, tramo %u: %s %d no se lee", pilar, (unsigned)tramo, que, k + 1);
        for (uint32_t v = 0; v < p.vertices.numero; v++) {
            const auto &x = p.vertices.lista[v];
            if (!std::isfinite(x.N) || !std::isfinite(x.Mx) || !std::isfinite(x.My) || x.Mx < 0 || x.My < 0)
                paso_fracasa(paso, "%s, tramo %u: %s %d con valores no validos", pilar, (unsigned)tramo, que, k + 1);
        }
        pilpesim_libera(&p);
    }
}

static int trabajo(paso_t *paso)
{
    obra_t *o = paso_lee_obra(paso);
    char *epp = opath_fichero_obra_tmp(o->nombre, ".EPP");
    FILE *f = lc_fopen(epp, "rb", MODULO_FUENTE, __LINE__);
    unsigned conjuntos = 0;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t &p = o->pilar[i];
        const char *nombre = p.ref != NULL ? p.ref : "";
        if (p.calc == NULL) paso_fracasa(paso, "%s sin datos de calculo", nombre);
        lee(paso, f, p.calc->posArranques, "arranque", nombre, 0, 1);
        conjuntos++;
        const uint16_t n = obtramo_num_tramos(&p);
        for (uint16_t t = 0; t < n; t++) {
            lee(paso, f, obtramo_calculo(&p, t)->posEnvolventes, "envolventes", nombre, (uint16_t)(t + 1), 2);
            conjuntos += 2;
        }
        // after the last stretch's two sets, the block's end
        if (bin_lee_ushort(f) != 0) paso_fracasa(paso, "%s: el bloque no se cierra tras su ultimo tramo", nombre);
    }
    lc_fclose(f);
    cad_libera(epp);
    paso_mensaje(paso, "leidos: %u pilares, %u conjuntos", (unsigned)o->numPilares, conjuntos);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
