// kondra - the column design step, the last of the calculation: the job's
// columns enveloped from the solver's forces and displacements, designed,
// and the job saved with its results.
//
//     VELK_RAIZ=<drive> kondra            under the pipeline driver: the last job
//     VELK_RAIZ=<drive> kondra JOB        that job (it must exist)
//     VELK_RAIZ=<drive> kondra velklanza 2
//     DIMENPIL=1 kondra ...               design only, from the files of an
//                                         earlier run (no envelope pass)
//
// The run:
//   1. the job read (a structure job without ducts)
//   2. unless DIMENPIL: the solver's files checked to be this job's
//      (PARAMETR.PRV names the job's EHP and DES), the hypothesis counts
//      checked (the job's solver hypotheses against PARAMETR.PRV's static
//      hypotheses plus the seismic modes, and against the sizes of EHP and
//      DES), every column's envelope positions set to -1, and the column
//      pass: per column its base node pair's displacement extremes, then per
//      stretch (level by level) its displacement extremes to DPP; then the
//      columns' envelopes to EPP, the columns over the column design's
//      threads (dimenpil_num_hilos), written in their order (kondra.h)
//   3. for a job with shear walls, the panel file (DEP) completed from the
//      sub-structures' forces and displacements (esfpant.h) on a fresh copy
//      of the skeleton the pre-processor kept (DEQ), the sub-structures'
//      displacements checked to be this job's DSS
//   4. EPP, DPP and DEP written under temporary names; a job that had
//      results is first saved with them discarded, then the files are
//      renamed into place, so no job on the drive claims results in files
//      that are not whole
//   5. the columns designed (dimenpil_dimensiona_pilares), then every
//      used shear wall leg by leg from the panel file (the walls' design,
//      registered in the job's table at start), then the basement and
//      masonry walls, con_resultados set, the job saved
//   With DIMENPIL the lines "Solo se dimensionan los pilares" (and "Solo se
//   dimensionan las pantallas") are shown and the job's EHP, EPP and DPP
//   must exist.
//
// Exit codes: 0 done; 4 on every refusal, on cancel, and on a job the step
// cannot finish.  A failure names its cause and leaves the drive's files
// as they were (the output set is abandoned).
//
// Departures, each a fault mended: another job's solver files are refused
// naming both paths (the suite only asserted the paths and read on); the
// hypothesis counts are checked before the pass (a mismatch read every
// point with the wrong stride); a position past EHP, a node or diaphragm out
// of range, fewer than 2 force points, or a DES too short stop the run
// naming the column and claim no results (the suite read on or read zeros);
// every position is set to -1 before the pass (a second run stopped at the
// first column); a dynamic job without its modal participation, or with a
// ductility below 1, is refused naming the hypothesis and mode (the suite
// dereferenced it); EPP and DPP are written under temporary names and a job
// that had results is saved without them before the renames (a cancelled
// run left half-written files the job pointed into); DIMENPIL on a job
// without its files names the missing file; no job name is a warning and
// exit 4 with nothing touched; the panel file is completed on a fresh copy
// of the kept skeleton (the suite wrote its results over the numbers it
// reads, so a second pass read results as node numbers), a skeleton of
// another calculation is refused, and without the copy the pass refuses.
//
// The forces file is taken as whole values a hypothesis: it was checked in
// whole points of six values, which refused every job whose beams (5 a
// point) and wall triangles (8 a corner) left another count, so a job with
// a basement wall could never be designed.
//
// A shear-wall leg whose data the walls' design refuses fails the step
// naming the wall and leg, the job saved calculated without results (the
// suite's run went on and saved the job with the leg's records empty, as
// if designed); so does a panel file whose walls, legs or floors are not
// the job's (its reader only asserted them, and the step stopped there).
//
// The wall pass (dimenmur.h) follows the shear walls: the basement walls
// designed and the masonry walls checked level by level from the wall model
// (MUR, checked to be the one PARAMETR.PRV names) and EHP, the masonry
// failures appended to the job's MOSERR.TXT (results folder, beside the
// beam step's; a file this run created and left empty is removed).  The
// job keeps reinforcement on all its walls or none: a wall level the pass
// refuses fails the step naming the wall and level, the job saved
// calculated without results.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "armapan.h"
#include "cotas.h"
#include "datcalc.h"
#include "dimenmur.h"
#include "dimenpil.h"
#include "dimpan.h"
#include "entpil.h"
#include "lpant.h"
#include "murofrnt.h"
#include "obrapath.h"
#include "velkmsg.h"
#include "esfpant.h"
#include "fobra.h"
#include "geoobra.h"
#include "grabamod.h"
#include "kondra.h"
#include "obcmb.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obrapath.h"
#include "obrapil.h"
#include "paso.h"
#include "pilpesim.h"
#include "placapil.h"
#include "pzmetreg.h"
#include "salpaso.h"
#include "sismocal.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "kondra (KONDRA)"

static const paso_programa_t s_programa = {"kondra", 1628};

static int64_t tam_fichero(FILE *f)
{
    struct stat st;
    return fstat(fileno(f), &st) == 0 ? (int64_t)st.st_size : -1;
}

// The largest ductility of the modal participation over the real dynamic
// hypotheses and the modes; 1 for a job without dynamic hypotheses.
static double ductilidad(paso_t *paso, const obra_t *obra)
{
    const datosCalc_t *dc = obra->datosCalc;
    const uint16_t D = obcmb_numHipRealDinamicas(dc);
    if (D == 0) return 1.;
    if (dc->coefParticipacion == NULL || dc->coefParticipacion->hip == NULL)
        paso_fracasa(paso, "La obra %s no tiene la participaci\xa2n de sus modos (hip\xa2tesis din\xa0mica 1, modo 1): "
                     "calc\xa3lela de nuevo", obra->nombre);
    double d = 0.;
    for (uint16_t h = 0; h < D; h++) {
        const coefpart_hip_t &hip = dc->coefParticipacion->hip[h];
        for (uint16_t m = 0; m < dc->numModos; m++) {
            if (hip.modo == NULL)
                paso_fracasa(paso, "La obra %s no tiene la participaci\xa2n de la hip\xa2tesis din\xa0mica %u, modo %u",
                             obra->nombre, (unsigned)h + 1, (unsigned)m + 1);
            const double r = hip.modo[m].redDuct;
            if (!(r >= 1.))
                paso_fracasa(paso, "Ductilidad %g menor que 1 en la hip\xa2tesis din\xa0mica %u, modo %u", r,
                             (unsigned)h + 1, (unsigned)m + 1);
            if (r > d) d = r;
        }
    }
    return d > 0. ? d : 1.;
}

// What the step takes of the solver's parameters.
typedef struct {
    uint32_t numVar;            // the structure's variables
    uint32_t numEsfuerzos;      // its force values a hypothesis
    uint16_t numSubEstructuras;
    char dss[VELK_MAX_PATH];    // the sub-structures' displacements
    char mur[VELK_MAX_PATH];    // the wall model
} solver_t;

// The solver's files of the job: the paths PARAMETR.PRV names must be the
// job's EHP and DES, and the counts must agree.
static void comprueba_solver(paso_t *paso, const obra_t *obra, const char *ehp, const char *des, solver_t *solver)
{
    char *prv = fr_path_esfuerzos_prv(mod_lee_sismo, mod_destruye_sismo);
    if (prv == NULL || !paso_misma_ruta(prv, ehp))
        paso_fracasa(paso, "Los resultados del c\xa0lculo no son de esta obra: sus esfuerzos son %s, no %s",
                     prv != NULL ? prv : "(ninguno)", ehp);
    cad_libera(prv);
    front_t front{};
    fr_lee_front(&front, CIERTO, mod_lee_sismo);
    const BOOL desplaz = front.pathDesplazamientos != NULL && paso_misma_ruta(front.pathDesplazamientos, des);
    char otro[VELK_MAX_PATH];
    snprintf(otro, sizeof otro, "%s", front.pathDesplazamientos != NULL ? front.pathDesplazamientos : "(ninguno)");
    const uint16_t estaticas = front.NumHip;
    solver->numVar = front.NumVar;
    solver->numEsfuerzos = front.NumEsfuerzos;
    solver->numSubEstructuras = front.NumSubEstructuras;
    snprintf(solver->dss, sizeof solver->dss, "%s", front.pathDesplazamientosSST != NULL ? front.pathDesplazamientosSST : "");
    snprintf(solver->mur, sizeof solver->mur, "%s", front.pathMuros != NULL ? front.pathMuros : "");
    fr_libera_front(&front, mod_destruye_sismo);
    if (!desplaz)
        paso_fracasa(paso, "Los resultados del c\xa0lculo no son de esta obra: sus desplazamientos son %s, no %s", otro,
                     des);
    const uint16_t numHip = obcmb_numHipFrontTotal(obra->datosCalc);
    const uint16_t modos =
        obra->sismo != NULL && sismocal_hay_sismo_dinamico(obra->sismo) ? sismocal_num_modos(obra->sismo) : 0;
    if (numHip == 0 || (uint32_t)estaticas + modos != numHip)
        paso_fracasa(paso, "Hip\xa2tesis del c\xa0lculo: la obra tiene %u, el c\xa0lculo %u est\xa0ticas y %u modos",
                     (unsigned)numHip, (unsigned)estaticas, (unsigned)modos);
}

static FILE *abre_lectura(paso_t *paso, const char *ruta)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) paso_fracasa(paso, "No se puede abrir %s: calcule la obra de nuevo", ruta);
    return f;
}

static const char *salida(paso_t *paso, const char *final)
{
    const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    if (tmp == NULL) paso_fracasa(paso, "Salida rechazada %s", final);
    return tmp;
}

// The displacement extremes of a node pair of column i at floor planta.
static void desplazamientos(paso_t *paso, const obra_t *obra, uint16_t i, uint16_t planta, uint16_t nivel,
                            uint32_t nudo, uint32_t parte, FILE *des, uint32_t numVar, double duct,
                            const CoefsComb *coefs, FILE *dpp)
{
    const pilar_t *p = &obra->pilar[i];
    double x0 = 0., y0 = 0., X = 0., Y = 0.;
    cota_xy_punto(p->punto, &obra->puntos->PunBase, &x0, &y0);
    obra_centro_pilar_planta(obra, i, planta, &X, &Y);
    const char *nombre = p->ref != NULL ? p->ref : "";
    if (!kondra_desplazamientos_par(des, numVar, nudo, parte, X, Y, x0, y0, duct, obra->datosCalc, obra->sismo, coefs,
                                    dpp, nombre, nivel))
        paso_fracasa(paso, "Pilar %s, nivel %u: sus desplazamientos no se pueden calcular", nombre, (unsigned)nivel);
}

// The shear-wall pass: the kept panel file skeleton completed from the
// sub-structures' forces and displacements, written as DEP under the output
// set's temporary name.
static void pasada_pantallas(paso_t *paso, const obra_t *obra, const solver_t *solver)
{
    char *deq = opath_fichero_obra_tmp(obra->nombre, OBRA_EXT_COPIA_DEP);
    char *dep = opath_fichero_obra_tmp(obra->nombre, ".DEP");
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    char *dss = opath_fichero_obra_tmp(obra->nombre, ".DSS");
    paso_mensaje(paso, "C\xa0lculo de los esfuerzos de las pantallas");
    if (!paso_misma_ruta(solver->dss, dss))
        paso_fracasa(paso, "Los resultados del c\xa0lculo no son de esta obra: sus desplazamientos de pantallas son %s, "
                     "no %s", solver->dss[0] != '\0' ? solver->dss : "(ninguno)", dss);
    FILE *f = lc_fopen_si_existe(deq, "rb");
    if (f == NULL) paso_fracasa(paso, "La obra %s no tiene la copia %s de sus paneles: calc\xa3lela de nuevo", obra->nombre, deq);
    std::vector<uint8_t> b;
    const int64_t tam = tam_fichero(f);
    if (tam > 0) {
        b.resize((size_t)tam);
        if (fread(b.data(), 1, b.size(), f) != b.size()) paso_fracasa(paso, "No se puede leer %s", deq);
    }
    lc_fclose(f);
    if (solver->numSubEstructuras == 0 || !vdir_existe_fichero(FR_FICH_PARAMETR_SST))
        paso_fracasa(paso, "El c\xa0lculo no tiene las subestructuras de las pantallas: calcule la obra de nuevo");
    std::vector<esfpant_sst_t> sst(solver->numSubEstructuras);
    fr_abre_param_sst(CIERTO);
    for (uint16_t i = 0; i < solver->numSubEstructuras; i++) {
        front_t r{};
        fr_lee_front_sst(i, &r);
        sst[i] = {r.NumVar, r.NumEsfuerzos, r.numUsos};
        fr_libera_front(&r, mod_destruye_sismo);
    }
    fr_cierra_param_sst();
    const uint16_t numHip = obcmb_numHipFrontTotal(obra->datosCalc);
    FILE *fehp = abre_lectura(paso, ehp);
    FILE *fdss = abre_lectura(paso, dss);
    if (!esfpant_completa(b.data(), b.size(), numHip, sst.data(), (uint16_t)sst.size(),
                          (uint64_t)solver->numEsfuerzos * numHip, fehp, fdss, deq))
        paso_fracasa(paso, "Los esfuerzos de las pantallas no se pueden calcular (%s)", deq);
    lc_fclose(fehp);
    lc_fclose(fdss);
    FILE *g = lc_fopen(salida(paso, dep), "wb", MODULO_FUENTE, __LINE__);
    if (!b.empty() && fwrite(b.data(), 1, b.size(), g) != b.size()) paso_fracasa(paso, "No se puede escribir %s", dep);
    lc_fclose(g);
    for (char *c : {deq, dep, ehp, dss}) cad_libera(c);
}

static BOOL con_pantallas(const obra_t *obra) { return obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0; }
static BOOL con_muros(const obra_t *obra) { return obra->muros != NULL && arr_GetNumElementos(obra->muros) > 0; }

// Whether the panel file's walls are the job's, leg for leg and floor for
// floor (its reader only asserts them); else FALSO with the reason.
static BOOL paneles_de_la_obra(FILE *f, const obra_t *obra, char *motivo, size_t tam_motivo)
{
    const geoObra_t *go = obra->pantallas;
    const char *nombre = vio_nombre_fichero(f, NULL);
    const int64_t tam = tam_fichero(f);
    lc_fseek(f, 0, SEEK_SET);
    const uint16_t num = tam >= 4 + 8ll * go->numGeoUsadas ? bin_lee_ushort(f) : 0;
    if (num != go->numGeoUsadas) {
        snprintf(motivo, tam_motivo, "El fichero de paneles %s tiene %u pantallas, la obra %u", nombre, (unsigned)num,
                 (unsigned)go->numGeoUsadas);
        return FALSO;
    }
    (void)bin_lee_ushort(f);
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        const geoUsada_t *u = &go->geoUsada[i];
        const geo_t *tipo = &go->geoTipo[u->geoTipo];
        const uint16_t lados = bin_lee_ushort(f), plantas = bin_lee_ushort(f);
        (void)bin_lee_ulong(f);
        const uint16_t suyos = geo_pantalla(tipo)->numPlantas;
        if (lados != tipo->SegBase.numero || plantas != suyos) {
            snprintf(motivo, tam_motivo, "El fichero de paneles %s no es de la pantalla %s: %u lados y %u plantas, la "
                     "pantalla %u y %u", nombre, u->pantUsada.ref != NULL ? u->pantUsada.ref : "", (unsigned)lados,
                     (unsigned)plantas, (unsigned)tipo->SegBase.numero, (unsigned)suyos);
            return FALSO;
        }
    }
    return CIERTO;
}

// The shear walls designed leg by leg from the panel file in place: FALSO
// with the reason when the file is not the job's or the design refused a
// leg (each named once by the design run).
static BOOL disena_pantallas(paso_t *paso, obra_t *obra, char *motivo, size_t tam_motivo)
{
    paso_mensaje(paso, "Dimensionado de las pantallas");
    FILE *f = lpant_abre(obra);
    if (!paneles_de_la_obra(f, obra, motivo, tam_motivo)) {
        lc_fclose(f);
        return FALSO;
    }
    CoefsComb coefs = {};
    obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    obcmb_crea_coefs_comb_front(CMB_HORMIGON, obra->datosCalc, obra->sismo, &coefs);
    uint16_t rechazados = 0;
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        geoUsada_t *u = &go->geoUsada[i];
        paso_avance(paso, "<<< Pantalla %u (%s) >>>", (unsigned)i + 1, u->pantUsada.ref != NULL ? u->pantUsada.ref : "");
        if (u->pantUsada.result == NULL) dimpan_crea_resultados(&u->pantUsada, &go->geoTipo[u->geoTipo]);
        rechazados = (uint16_t)(rechazados + dimpan_dimensiona_pantalla(obra, i, f, &coefs));
    }
    obcmb_libera_coefs_comb(&coefs);
    obcmb_cierra_grupos();
    lc_fclose(f);
    if (rechazados > 0) snprintf(motivo, tam_motivo, "%u lados de pantallas no se pueden dimensionar", (unsigned)rechazados);
    return rechazados == 0;
}

// The column pass: EPP and DPP under the output set's temporary names.
static void pasada_pilares(paso_t *paso, obra_t *obra, const solver_t *solver)
{
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    char *des = opath_fichero_obra_tmp(obra->nombre, ".DES");
    char *epp = opath_fichero_obra_tmp(obra->nombre, ".EPP");
    char *dpp = opath_fichero_obra_tmp(obra->nombre, ".DPP");
    const uint32_t numVar = solver->numVar;
    const double duct = ductilidad(paso, obra);
    const uint16_t numHip = obcmb_numHipFrontTotal(obra->datosCalc);

    FILE *fehp = abre_lectura(paso, ehp);
    FILE *fdes = abre_lectura(paso, des);
    const int64_t tehp = tam_fichero(fehp), tdes = tam_fichero(fdes);
    // whole values of every hypothesis (beams 5 a point, wall triangles 8 a
    // corner, so not whole points of 6); a file cut short is refused by the
    // column, stretch or wall level whose values it lacks
    if (tehp < 0 || tehp % (8ll * numHip) != 0)
        paso_fracasa(paso, "El fichero de esfuerzos %s (%lld bytes) no es de %u hip\xa2tesis", ehp, (long long)tehp,
                     (unsigned)numHip);
    if (numVar == 0 || tdes < 8ll * numVar * numHip)
        paso_fracasa(paso, "El fichero de desplazamientos %s (%lld bytes) no tiene %u hip\xa2tesis de %u variables", des,
                     (long long)tdes, (unsigned)numHip, (unsigned)numVar);

    CoefsComb hormigon = {}, desplaz = {};
    obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    if (obcmb_crea_coefs_comb(CMB_HORMIGON, &hormigon) == 0)
        paso_fracasa(paso, "La obra no tiene combinaciones de hormig\xa2n");
    if (obcmb_crea_coefs_comb(CMB_DESPLAZAM, &desplaz) == 0)
        paso_fracasa(paso, "La obra no tiene combinaciones de desplazamientos");

    FILE *fepp = lc_fopen(salida(paso, epp), "wb", MODULO_FUENTE, __LINE__);
    FILE *fdpp = lc_fopen(salida(paso, dpp), "wb", MODULO_FUENTE, __LINE__);
    bin_graba_ushort(0, fdpp);
    std::vector<double> trabajo((size_t)6 * numHip);
    kondra_pasada_t pasada{fehp, fepp, numHip, obra->datosCalc, obra->sismo, &hormigon, trabajo.data()};
    kondra_reinicia_posiciones(obra);
    paso_mensaje(paso, "C\xa0lculo de las envolventes de los pilares");
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        const char *nombre = p->ref != NULL ? p->ref : "";
        paso_avance(paso, "<<< Pilar %u (%s) >>>", (unsigned)i + 1, nombre);
        if (p->calc == NULL || (p->numPlantas > 0 && p->planta == NULL))
            paso_fracasa(paso, "Pilar %s: no tiene los datos de c\xa0lculo", nombre);
        desplazamientos(paso, obra, i, p->primeraPlanta, 0, p->calc->entero_1, p->calc->entero_2, fdes, numVar, duct,
                        &desplaz, fdpp);
        for (uint16_t j = 0; j <= p->numPlantas; j++) {
            const calc_pilar_t *c = j == 0 ? p->calc : p->planta[j - 1].calc;
            if (c == NULL) paso_fracasa(paso, "Pilar %s, nivel %u: no tiene los datos de c\xa0lculo", nombre, (unsigned)j);
            const uint16_t planta = (uint16_t)(j == 0 ? p->primeraPlanta : p->primeraPlanta + j - 1);
            for (uint16_t k = 0; k < c->numTramos; k++)
                desplazamientos(paso, obra, i, planta, j, c->tramo[k].nudo, c->tramo[k].parte, fdes, numVar, duct,
                                &desplaz, fdpp);
        }
    }
    // the envelopes of the columns over the cores, written in their order
    uint16_t fallido = 0;
    if (!kondra_envolventes_pilares(&pasada, ehp, obra, dimenpil_num_hilos(), &fallido)) {
        const pilar_t *p = &obra->pilar[fallido];
        paso_fracasa(paso, "Pilar %s: sus envolventes no se pueden calcular", p->ref != NULL ? p->ref : "");
    }
    if (ferror(fepp) || ferror(fdpp)) paso_fracasa(paso, "No se pueden escribir %s y %s", epp, dpp);
    lc_fclose(fepp);
    lc_fclose(fdpp);
    lc_fclose(fehp);
    lc_fclose(fdes);
    obcmb_libera_coefs_comb(&hormigon);
    obcmb_libera_coefs_comb(&desplaz);
    obcmb_cierra_grupos();
    for (char *s : {ehp, des, epp, dpp}) cad_libera(s);
}

static void avance_muros(const char *texto) { paso_avance(paso_actual(), "%s", texto); }

// The wall pass: the basement walls designed and the masonry walls checked
// level by level from the wall model and the solver's forces, the masonry
// failures appended to MOSERR.TXT (a file this run created and left empty
// is removed).  FALSO with the reason when refused: no wall keeps
// reinforcement then.
static BOOL pasada_muros(paso_t *paso, obra_t *obra, const solver_t *solver, char *motivo, size_t tam_motivo)
{
    char *mur = opath_fichero_obra_tmp(obra->nombre, ".MUR");
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    if (solver != NULL && !paso_misma_ruta(solver->mur, mur))
        paso_fracasa(paso, "Los resultados del c\xa0lculo no son de esta obra: su modelo de muros es %s, no %s",
                     solver->mur[0] != '\0' ? solver->mur : "(ninguno)", mur);
    if (!vdir_existe_fichero(mur))
        paso_fracasa(paso, "La obra %s no tiene su modelo de muros %s: calc\xa3lela de nuevo", obra->nombre, mur);
    paso_mensaje(paso, "%s", msg_texto("/usr/VELK/Q8W/ENTPIL2", 1689));
    lista_murofrnt *lista = murofrnt_lee(mur);
    if (lista == NULL) paso_fracasa(paso, "El modelo de muros %s no se puede leer: calcule la obra de nuevo", mur);
    FILE *fehp = abre_lectura(paso, ehp);
    CoefsComb coefs = {};
    obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    obcmb_crea_coefs_comb_front(CMB_HORMIGON, obra->datosCalc, obra->sismo, &coefs);
    char *moserr = opath_fichero_res(obra->nombre, "MOSERR.TXT");
    const BOOL existia = vdir_existe_fichero(moserr);
    FILE *errores = lc_fopen(moserr, existia ? "r+b" : "wb", MODULO_FUENTE, __LINE__);
    lc_fseek(errores, 0, SEEK_END);
    BOOL escritos = FALSO;
    const BOOL bien = dimenmur_dimensiona_muros(obra, lista, fehp, &coefs, errores, &escritos, paso->progreso,
                                                avance_muros, motivo, tam_motivo);
    lc_fclose(errores);
    if (!existia && !escritos) vdir_borra_fichero(moserr);
    obcmb_libera_coefs_comb(&coefs);
    obcmb_cierra_grupos();
    lc_fclose(fehp);
    murofrnt_libera(lista);
    for (char *c : {mur, ehp, moserr}) cad_libera(c);
    return bien;
}

static int trabajo(paso_t *paso)
{
    if (!paso->lanzado && paso->argc > 2) {
        paso_mensaje(paso, "USO: %s <fichero>", paso->argv[0] != NULL ? paso->argv[0] : "kondra");
        return PASO_FIN_ERROR;
    }
    if (!paso->lanzado && paso->argc == 2 && paso->argv[1] != NULL && !vdir_existe_fichero(paso->argv[1])) {
        paso_mensaje(paso, "Error: el fichero %s no existe", paso->argv[1]);
        return PASO_FIN_ERROR;
    }
    char *nombre = paso_nombre_obra(paso);
    if (nombre == NULL) {
        paso_mensaje(paso, "No hay obra que calcular");
        return PASO_FIN_ERROR;
    }
    cad_libera(nombre);
    obra_t *obra = paso_lee_obra(paso);
    if (!obra->con_estructura || obra->con_conductos)
        paso_fracasa(paso, "La obra %s no es una obra de estructura", obra->nombre);
    if (!obra->calculada) paso_fracasa(paso, "La obra %s no est\xa0 calculada", obra->nombre);
    const BOOL solo_dimensionar = getenv("DIMENPIL") != NULL;

    if (solo_dimensionar) {
        if (obra->numPilares > 0) paso_mensaje(paso, "Solo se dimensionan los pilares");
        if (con_pantallas(obra)) paso_mensaje(paso, "Solo se dimensionan las pantallas");
        for (const char *ext : {".EHP", ".EPP", ".DPP", ".DEP", ".MUR"}) {
            if (strcmp(ext, ".DEP") == 0   ? !con_pantallas(obra)
                : strcmp(ext, ".MUR") == 0 ? !con_muros(obra)
                : strcmp(ext, ".EHP") == 0 ? obra->numPilares == 0 && !con_muros(obra)
                                           : obra->numPilares == 0)
                continue;
            if (!opath_existe_fichero_obra_tmp(obra->nombre, ext))
                paso_fracasa(paso, "La obra %s no tiene su fichero %s: calc\xa3lela de nuevo", obra->nombre, ext);
        }
    }
    solver_t solver{};
    if (!solo_dimensionar && (obra->numPilares > 0 || con_pantallas(obra) || con_muros(obra))) {
        char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
        char *des = opath_fichero_obra_tmp(obra->nombre, ".DES");
        comprueba_solver(paso, obra, ehp, des, &solver);
        cad_libera(ehp);
        cad_libera(des);
        if (obra->numPilares > 0) pasada_pilares(paso, obra, &solver);
        if (con_pantallas(obra)) pasada_pantallas(paso, obra, &solver);
        // the job on the drive claims no results until the files it
        // points into are in place
        if (obra->con_resultados) {
            obra_libera_resultados(obra);
            obra_graba(obra);
        }
        paso_confirma(paso);
    }
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->numPilares > 0) {
        paso_mensaje(paso, "Dimensionado de los pilares");
        // a steel span is checked under the combinations of its steel's
        // group, read from the job's open groups
        obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        dimenpil_dimensiona_pilares(obra, paso->progreso);
        obcmb_cierra_grupos();
    }
    obra->con_resultados = CIERTO;   // the walls' reader takes the legs' records of a job with results
    char motivo[2 * VELK_MAX_PATH];
    if (con_pantallas(obra) && !disena_pantallas(paso, obra, motivo, sizeof motivo)) {
        // the job writer takes no results of shear walls left undesigned:
        // the job stays calculated, its positions and files written
        obra_libera_resultados(obra);
        obra->con_resultados = FALSO;
        obra_graba(obra);
        paso_fracasa(paso, "%s: la obra queda calculada sin resultados", motivo);
    }
    if (con_muros(obra) && !pasada_muros(paso, obra, solo_dimensionar ? NULL : &solver, motivo, sizeof motivo)) {
        // the job keeps reinforcement on all its walls or none: none, and
        // it stays calculated, its positions and files written
        obra_libera_resultados(obra);
        obra->con_resultados = FALSO;
        obra_graba(obra);
        paso_fracasa(paso, "%s: la obra queda calculada sin resultados", motivo);
    }
    obra->con_resultados = CIERTO;
    obra_graba(obra);
    paso_mensaje(paso, "Obra %s grabada con sus resultados", obra->nombre);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv)
{
    // the shear walls' design, reached by the job's design run through the
    // job's upward table
    entpil_servicios_t s = *entpil_servicios();
    s.ARMP_dimensiona_pantalla = ARMP_dimensiona_pantalla;
    entpil_registra_servicios(&s);
    // the steel columns' member check and their base plates
    pzmetreg_registra_diseno_pilares();
    placapil_registra_servicios();
    return paso_main(argc, argv, &s_programa, trabajo);
}
