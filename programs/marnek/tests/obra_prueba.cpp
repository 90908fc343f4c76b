// obra_prueba - makes, for the tests of marnek, the job given calculated
// with one mesh slab as the slab model and the solver leave it: the job's
// modal participation; FRONT/PARAMETR.PRV naming the job's EHP, DES and DSS
// (another job's EHP with /AJENA), S = 3 and two sub-structures in
// PARAMETR.SST (a panel of 6 variables, then the patch of 21); the job's
// LS.ali and LS.idx of one group of one floor and one solid mesh of two
// rows of three slab nodes 0.5 m apart (E 3e6 t/m2), an LS.cua of an
// earlier run; RETAL.TMP of one patch, BARRAS.000 of the seven bars, an
// empty SUELTAS.LOS, and DSS (one value short with /DSSCORTO; with
// /EXCESIVOS the patch's second node sinks 2 m under the first
// hypothesis, more than the length of its bars):
//
//     VELK_RAIZ=<drive> obra_prueba JOB [/AJENA | /DSSCORTO | /EXCESIVOS]
#include <cstdio>
#include <cstring>
#include <string>

#include "datcalc.h"
#include "fobra.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obrapath.h"
#include "paso.h"
#include "prueba_ldib.h"
#include "prueba_retal.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "obra_prueba"

static const paso_programa_t s_programa = {"obra_prueba", 0};

static void escribe(const char *ruta, const std::string &b)
{
    vdir_crea_directorios_de_fichero(ruta);
    FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    if (!b.empty()) lc_fwrite(b.data(), 1, b.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
}

static std::string barra(uint32_t a, uint32_t b, uint16_t F, char HoV)
{
    std::string s(1, HoV);
    prueba_pon(s, 0, 2), prueba_pon(s, a, 4), prueba_pon(s, b, 4);
    for (uint16_t h = 0; h < 2 * F; h++) prueba_pon_f64(s, 0);
    prueba_pon(s, 0, 4);
    for (double v : {0.5, 0.25, 0.0, 0.0, 0.5, 1.0, 1.0, 1.0}) prueba_pon_f64(s, v);
    return s + "N";
}

static int trabajo(paso_t *paso)
{
    obra_t *o = paso_lee_obra(paso);
    const char *orden = paso->argc > 2 ? paso->argv[2] : "";
    datosCalc_t *dc = o->datosCalc;
    const uint16_t D = obcmb_numHipRealDinamicas(dc);
    if (D > 0 && dc->numModos > 0 && !dc->coefParticipacion_calculados) {
        dc->coefParticipacion = coefpart_crea(dc);
        dc->coefParticipacion_calculados = CIERTO;
    }
    if (dc->coefParticipacion != NULL)
        for (uint16_t h = 0; h < D; h++)
            for (uint16_t m = 0; m < dc->numModos; m++) dc->coefParticipacion->hip[h].modo[m].redDuct = 1.5;
    obra_graba(o);
    const uint16_t F = dc->numHipotesisFrontEstaticas, NH = obcmb_numHipFrontTotal(dc);

    char *ehp = opath_fichero_obra_tmp(o->nombre, ".EHP"), *des = opath_fichero_obra_tmp(o->nombre, ".DES");
    char *dss = opath_fichero_obra_tmp(o->nombre, ".DSS");
    vdir_crea_directorios_de_fichero(ehp);
    vdir_crea_directorios_de_fichero(FR_FICH_PARAMETR_PRV);
    front_t f{};
    f.NumVar = 6, f.NumHip = F, f.campo_byte_1 = 8, f.campo_long = 3, f.NumSubEstructuras = 2;
    f.pathEsfuerzos = cad_duplica(strcmp(orden, "/AJENA") == 0 ? "\\OBRAS\\OTRA.TMP\\OTRA.EHP" : ehp);
    f.pathDesplazamientos = cad_duplica(des);
    f.pathDesplazamientosSST = cad_duplica(dss);
    fr_abre_param_sst(FALSO);
    for (uint16_t s = 0; s < 2; s++) {
        front_t r{};
        fr_inic_param_sst(&r, VERSION_PARAMETR, 1);
        r.NumVar = s == 0 ? 6 : 21, r.NumHip = F, r.numUsos = 1;
        fr_graba_param_sst(s, &r);
    }
    fr_cierra_param_sst();
    fr_graba_param(&f, CIERTO, NULL);
    fr_libera_front(&f, NULL);

    prueba_ldib_t d;
    d.hipotesis = F, d.modos = (uint16_t)(NH - F), d.plantas = {1};
    prueba_ldib_malla_t m;
    m.nx = 4, m.ny = 3, m.corte = 3;
    d.mallas = {{m}};
    prueba_ldib_graba(o->nombre, d);
    std::vector<uint8_t> ali = prueba_ldib_lee(o->nombre, "ali");
    const double E = 3e6;
    memcpy(&ali[2 + 66], &E, 8);
    prueba_ldib_escribe(o->nombre, "ali", ali);
    prueba_ldib_escribe(o->nombre, "cua", std::vector<uint8_t>(48, 7));   // an earlier run's quantities

    // RETAL.TMP numbers the mesh's nodes, its limit nodes first
    const uint32_t lim = prueba_ldib_limites(m);
    RetalPrueba r{0, 0, 1, {}, {}, {}, {11, 12, 13, 14, 15, 16}, {{lim + 1, 'N', 1, 0, 0}}};
    for (uint32_t n = 0; n < 6; n++) r.contorno.push_back({lim + n, (uint16_t)n, 0, 0});
    escribe("/usr/VELK/TEMPORAL/RETAL.TMP", prueba_retal_tmp(1, {{r}}));
    std::string b;
    for (uint32_t a : {0u, 1u, 3u, 4u}) b += barra(a, a + 1, F, 'H');
    for (uint32_t a : {0u, 1u, 2u}) b += barra(a, a + 3, F, 'V');
    escribe("/usr/VELK/TEMPORAL/BARRAS.000", b + "S");
    escribe("/usr/VELK/TEMPORAL/SUELTAS.LOS", "");
    escribe("/usr/VELK/TEMPORAL/AGRUPACI.000", "");   // no coarse cells
    std::string v;
    for (uint32_t i = 0; i < 6u * NH; i++) prueba_pon_f64(v, 77.0);
    for (uint16_t h = 0; h < NH; h++)
        for (int n = 0; n < 7; n++)
            for (int k = 0; k < 3; k++)
                prueba_pon_f64(v, strcmp(orden, "/EXCESIVOS") == 0 && h == 0 && n == 1 && k == 0
                                      ? -2.0   // node 1 sinks 2 m: more than its 0.5 m bars
                                  : n < 6 ? -1e-4 * (n % 3) * (n % 3) * (k == 1 ? 0 : 1) * (1 + h % 3)
                                          : 0);
    if (strcmp(orden, "/DSSCORTO") == 0) v.resize(v.size() - 8);
    escribe(dss, v);
    paso_mensaje(paso, "obra preparada: %u hipotesis", (unsigned)NH);
    cad_libera(ehp), cad_libera(des), cad_libera(dss);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
