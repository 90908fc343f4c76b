// modelo_prueba - writes, for the tests of kirvo, a solved model of a job
// as the solver leaves it: FRONT/PARAMETR.PRV and .FRT naming the job's
// EHP (or another file with /AJENA), NELEM.V3D, POS.V3D and ELEMENTO.DAT
// with three beam bars of three force points on the job's first floor (two
// spans of 6 m along x, one of 5 m across), and the job's EHP with a
// uniform load of 2 t/m in the first front hypothesis; a job with a modal
// seismic action is saved with its modal participation first:
//
//     VELK_RAIZ=<drive> modelo_prueba JOB [/AJENA | /CARGA:w]   (w t/m instead of 2)
//     VELK_RAIZ=<drive> modelo_prueba JOB /NORMA:n   the job saved naming concrete code n, nothing else written
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "datcalc.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frlocel.h"
#include "fobra.h"
#include "frtipos.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obramat.h"
#include "obrapath.h"
#include "paso.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "modelo_prueba"

static const paso_programa_t s_programa = {"modelo_prueba", 0};

typedef struct {
    double x0, y0, x1, y1, L;
} barra_t;

static int trabajo(paso_t *paso)
{
    obra_t *obra = paso_lee_obra(paso);
    if (paso->argc > 2 && strncmp(paso->argv[2], "/NORMA:", 7) == 0) {
        // as the floor program changes it, the job's calculation kept
        const BOOL calculada = obra->calculada, resultados = obra->con_resultados;
        obra->calculada = obra->con_resultados = FALSO;
        obra_cambia_norma_hormigon_y_piezas(obra, atoi(paso->argv[2] + 7));
        obra->calculada = calculada, obra->con_resultados = resultados;
        obra_graba(obra);
        return PASO_FIN_BIEN;
    }
    const BOOL ajena = paso->argc > 2 && strcmp(paso->argv[2], "/AJENA") == 0;
    const double carga = paso->argc > 2 && strncmp(paso->argv[2], "/CARGA:", 7) == 0 ? atof(paso->argv[2] + 7) : 2.;
    // a job with a modal seismic action keeps the solver's modal
    // participation (every value 0 here), as a calculation leaves it
    datosCalc_t *dc = obra->datosCalc;
    if (dc != NULL && obcmb_numHipRealDinamicas(dc) > 0 && dc->numModos > 0 && !dc->coefParticipacion_calculados) {
        dc->coefParticipacion = coefpart_crea(dc);
        dc->coefParticipacion_calculados = CIERTO;
        obra_graba(obra);
    }
    const uint16_t F = obcmb_numHipFrontTotal(obra->datosCalc);
    const double z = obra_cota_planta(obra, 1);
    const barra_t barras[3] = {{0., 0., 6., 0., 6.}, {6., 0., 12., 0., 6.}, {20., 0., 20., 5., 5.}};
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", MODULO_FUENTE, __LINE__);
    std::vector<elemento_pos_t> pos;
    for (int i = 0; i < 3; i++) {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = barras[i].x0, r.yorg = barras[i].y0, r.xext = barras[i].x1, r.yext = barras[i].y1;
        r.zorg = r.zext = z;
        r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1., r.factTor = 1.;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1.;
        r.b = 0.30, r.h = 0.50;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, 2 * i + 1);
        fr_vars_anyade_nudo(v, 2 * i + 2);
        fr_vars_anyade_nudo(v, 7);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_puntos_esf = 3;
        d.pos_primer_esf = 15 * i;
        elemento_pos_t p{};
        if (!elemento_graba_registro(f, v, &d, F, FALSO, &p)) paso_fracasa(paso, "registro rechazado");
        p.ielem_front = (uint32_t)i;
        pos.push_back(p);
        locel_libera(v);
    }
    lc_fclose(f);
    elemento_graba_pos((uint32_t)pos.size(), pos.data());
    elemento_graba_nelem(0, NULL, 3, 0);
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    for (BOOL prv : {CIERTO, FALSO}) {
        front_t p{};
        p.NumVar = 21;
        p.NumElem = 3;
        p.NumHip = F;
        p.MaxNevab = 9;
        p.campo_byte_1 = 8;
        p.NumEsfuerzos = 45;
        p.MaxEsfuerzos = 15;
        p.pathEsfuerzos = cad_duplica(ajena ? "\\OBRAS\\OTRA.TMP\\OTRA.EHP" : ehp);
        fr_graba_param(&p, prv, NULL);
        fr_libera_front(&p, NULL);
    }
    // the forces: point p of bar i, hypothesis h, values V, M, T, 0, 0
    FILE *e = lc_fopen(ehp, "wb", MODULO_FUENTE, __LINE__);
    for (int i = 0; i < 3; i++)
        for (int p = 0; p < 3; p++)
            for (uint16_t h = 0; h < F; h++) {
                const double L = barras[i].L, x = L * p / 2., w = h == 0 ? carga : 0.;
                for (double v : {w * L / 2 - w * x, w * x * (L - x) / 2, 0., 0., 0.}) bin_graba_double(v, e);
            }
    lc_fclose(e);
    paso_mensaje(paso, "modelo escrito: %u hipotesis, nivel %.2f", (unsigned)F, z);
    cad_libera(ehp);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
