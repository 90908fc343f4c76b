// obra_prueba - makes, for the tests of kondra, the job given a calculated
// one as the solver leaves it for the column design: its shear walls
// removed, the calculation records of the job and of every column (two
// force points a stretch, one node pair a stretch and one for the base),
// FRONT/PARAMETR.PRV naming the job's EHP and DES (or another job's with
// /AJENA; one static hypothesis too many with /CUENTA), the forces in EHP
// and the displacements in DES, each value a fixed function of its place.
// With /PANTALLAS the shear walls stay, each used one with its calculation
// record, and the calculation has one sub-structure (a panel of one cell,
// 12 variables) in PARAMETR.SST, its forces after the columns' in EHP, its
// displacements in DSS, and the kept panel file skeleton (DEQ) of one wall
// of one level and side.  /DUCTILIDAD:v gives the last mode of the last
// dynamic hypothesis the ductility v (the others 1.5); /SINPARTICIPACION
// leaves the job without its modal participation:
//
//     VELK_RAIZ=<drive> obra_prueba JOB [/AJENA | /CUENTA | /PANTALLAS | /DUCTILIDAD:v | /SINPARTICIPACION]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "datcalc.h"
#include "fobra.h"
#include "geoobra.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obracond.h"
#include "obrapath.h"
#include "obtramo.h"
#include "paso.h"
#include "pilares.h"
#include "prueba_ejemplo_calculado.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "obra_prueba"

static const paso_programa_t s_programa = {"obra_prueba", 0};

static int trabajo(paso_t *paso)
{
    obra_t *o = paso_lee_obra(paso);
    const char *orden = paso->argc > 2 ? paso->argv[2] : "";
    const bool pantallas = strcmp(orden, "/PANTALLAS") == 0;
    if (pantallas) prueba_calculo_de_pantallas(o);
    else
        while (o->pantallas != NULL && o->pantallas->numGeoTipo > 0) obra_borra_tipo_pantalla(o, o->pantallas->numGeoTipo - 1);
    o->calculada = CIERTO;
    o->con_resultados = FALSO;   // the column results go below
    datosCalc_t *dc = o->datosCalc;
    const uint16_t D = obcmb_numHipRealDinamicas(dc);
    if (D > 0 && dc->numModos > 0 && !dc->coefParticipacion_calculados) {
        dc->coefParticipacion = coefpart_crea(dc);
        dc->coefParticipacion_calculados = CIERTO;
    }
    if (dc->coefParticipacion != NULL)
        for (uint16_t h = 0; h < D; h++)
            for (uint16_t m = 0; m < dc->numModos; m++)
                dc->coefParticipacion->hip[h].modo[m].redDuct =
                    strncmp(orden, "/DUCTILIDAD:", 12) == 0 && h == D - 1 && m == dc->numModos - 1 ? atof(orden + 12) : 1.5;
    if (strcmp(orden, "/SINPARTICIPACION") == 0) obcmb_libera_coef_participacion(dc);   // as a solver that left none
    if (o->calcCim == NULL) o->calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < o->numGrupos; i++)
        if (o->grupo[i].calc == NULL) o->grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    const uint16_t F = obcmb_numHipFrontTotal(dc);
    uint32_t pares = 0, puntos = 0;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        pilar_t &p = o->pilar[i];
        if (p.result != NULL) pires_libera(p.result, p.dat_placa_anclaje, NULL);
        p.result = NULL;
        pilcalc_libera(p.calc);
        p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            if (p.planta[k].result != NULL) pires_libera_planta(p.planta[k].result, NULL);
            p.planta[k].result = NULL;
            pilcalc_libera(p.planta[k].calc);
            p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
            for (uint16_t t = 0; t < p.planta[k].tramos.numTramos; t++) {
                tramo_pilar_t &z = p.planta[k].tramos.tramo[t];
                if (z.cota_inferior == TRAMO_COTA_SIN_ASIGNAR || z.cota_superior - z.cota_inferior < 0.01) {
                    z.cota_inferior = -0.30;
                    z.cota_superior = 0.0;
                }
            }
        }
        p.calc->entero_1 = 2 * pares + 1;
        p.calc->entero_2 = 2 * pares + 2;
        pares++;
        for (uint16_t t = 0; t < obtramo_num_tramos(&p); t++) {
            calc_tramo_t *c = obtramo_calculo(&p, t);
            c->nudo = 2 * pares + 1;
            c->parte = 2 * pares + 2;
            pares++;
            c->numPuntosEsf = 2;
            c->posEsfuerzos = (int32_t)(6 * puntos);
            c->posEnvolventes = -1;
            puntos += 2;
        }
        p.calc->posArranques = -1;
    }
    obra_graba(o);
    const uint32_t numVar = 6 * pares;
    char *ehp = opath_fichero_obra_tmp(o->nombre, ".EHP");
    char *des = opath_fichero_obra_tmp(o->nombre, ".DES");
    vdir_crea_directorios_de_fichero(ehp);
    vdir_crea_directorios_de_fichero(FR_FICH_PARAMETR_PRV);
    front_t f{};
    f.NumVar = numVar;
    f.NumHip = (uint16_t)(dc->numHipotesisFrontEstaticas + (strcmp(orden, "/CUENTA") == 0 ? 1 : 0));
    f.campo_byte_1 = 8;
    f.pathEsfuerzos = cad_duplica(strcmp(orden, "/AJENA") == 0 ? "\\OBRAS\\OTRA.TMP\\OTRA.EHP" : ehp);
    f.pathDesplazamientos = cad_duplica(des);
    f.NumEsfuerzos = 6 * puntos;
    char *dss = opath_fichero_obra_tmp(o->nombre, ".DSS");
    if (pantallas) {
        f.NumSubEstructuras = 1;
        f.pathDesplazamientosSST = cad_duplica(dss);
        fr_abre_param_sst(FALSO);
        front_t r{};
        fr_inic_param_sst(&r, VERSION_PARAMETR, 1);
        r.NumVar = 12;
        r.NumHip = dc->numHipotesisFrontEstaticas;
        r.NumEsfuerzos = 48;
        r.numUsos = 1;
        fr_graba_param_sst(0, &r);
        fr_cierra_param_sst();
    }
    fr_graba_param(&f, CIERTO, NULL);
    fr_libera_front(&f, NULL);
    // forces: point e, hypothesis h, component k; displacements: variable v
    FILE *e = lc_fopen(ehp, "wb", MODULO_FUENTE, __LINE__);
    for (uint32_t pt = 0; pt < puntos; pt++)
        for (uint16_t h = 0; h < F; h++)
            for (int k = 0; k < 6; k++)
                bin_graba_double((k == 0 ? -100. : 1.) * (k + 1) * (1 + (pt * 7 + h * 3) % 5) * (h % 2 ? -1 : 1), e);
    if (pantallas)
        for (uint32_t q = 0; q < 48u * F; q++) bin_graba_double(0.25 * (q % 11) - 1., e);
    lc_fclose(e);
    if (pantallas) {
        FILE *s = lc_fopen(dss, "wb", MODULO_FUENTE, __LINE__);
        for (uint32_t q = 0; q < 12u * F; q++) bin_graba_double(1e-3 * (q % 7), s);
        lc_fclose(s);
        // the skeleton: one wall, one level, one side; a panel of one cell
        // 4 m long on sub-structure 0, its grid points on nodes 1 to 3 and
        // diaphragm 4, in a slot that holds its results
        char *deq = opath_fichero_obra_tmp(o->nombre, OBRA_EXT_COPIA_DEP);
        FILE *q = lc_fopen(deq, "wb", MODULO_FUENTE, __LINE__);
        const uint32_t registro = 16, tam = registro + 60 + 112 * 4 * F;
        for (uint16_t v : {(uint16_t)1, F, (uint16_t)1, (uint16_t)1}) bin_graba_ushort(v, q);
        for (uint32_t v : {(uint32_t)12, registro}) bin_graba_long((int32_t)v, q);
        for (double v : {0., 0., 4., 0., 0., 3.}) bin_graba_double(v, q);
        bin_graba_ushort(1, q);
        bin_graba_ushort(1, q);
        bin_graba_double(0.25, q);
        bin_graba_ushort(0, q);
        bin_graba_double(0., q);
        bin_graba_double(0., q);
        for (int k = 0; k < 9; k++) bin_graba_long(1 + k % 3, q);
        for (int k = 0; k < 9; k++) bin_graba_long(4, q);
        for (long k = lc_ftell(q); k < (long)tam; k++) fputc(0, q);
        lc_fclose(q);
        cad_libera(deq);
    }
    FILE *d = lc_fopen(des, "wb", MODULO_FUENTE, __LINE__);
    for (uint16_t h = 0; h < F; h++)
        for (uint32_t v = 0; v < numVar; v++) bin_graba_double(1e-4 * (1 + (v * 5 + h) % 9) * (v % 2 ? -1 : 1), d);
    lc_fclose(d);
    paso_mensaje(paso, "obra calculada: %u hipotesis, %u puntos, %u variables, %u dinamicas de %u modos", (unsigned)F,
                 (unsigned)puntos, (unsigned)numVar, (unsigned)D, (unsigned)dc->numModos);
    cad_libera(ehp);
    cad_libera(des);
    cad_libera(dss);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
