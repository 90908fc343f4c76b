// galend - the static solver step of the calculation road: started by the
// pipeline driver after the renumbering step, it solves the model the
// solver files hold for every static front hypothesis and, for a job with
// a dynamic seismic code, for each of its modes; writes the job's
// displacement and force files, the stability results and the modes'
// participation, tells the job both and saves it.  The parameter files
// carry the job's seismic record: they are read and rewritten with it.
//
//     VELK_RAIZ=<drive> galend [JOB]        (no job: the last one)
//
// The run (each failure ends it with exit code 4 and its reason; nothing
// of the result set is renamed before every file of it is complete):
//   1. the job, which the pre-processor must have marked calculated (its
//      results would otherwise be dropped by its next save: refused); the
//      settings (galend.ini, section resolucion)
//   2. the model read, assembled, factorised and solved (calc/solver),
//      with the job's modes as front hypotheses after the static ones
//   3. DES, EHP, EPG (and DSS for a model with sub-structures, with their
//      condensed matrices in FRONT/MATRICES.SST) in the job's temporary
//      folder, FRONT/ESTABGLB.DAT,
//      FRONT/COEFPART.DAT (modes: refused, and nothing written, when the
//      parameter file's seismic record asks another number of modes or
//      its code gives no spectral value) and the listing FRONT/GALEND.LST,
//      as one output set, committed
//   4. ESTABGLB.DAT and, with modes, COEFPART.DAT read back by the job's
//      own readers into its calculation data (a file its reader refuses:
//      exit 4, the job not saved) and the job saved
//   5. PARAMETR.FRT and PARAMETR.PRV rewritten with the result paths and
//      the force counts
// Exit codes: 0 done, 4 any failure (memory running out among them: "Sin
// memoria ...", the output set abandoned).  Not tested from outside: the
// test build's address sanitizer ends the process on a failed operator new
// before any handler sees it, and no input of a size the readers accept
// makes the run ask more than the machine has.
//
// The threads (galend.ini's hilos, the cores it may use by default, whatever
// the machine's load, so that a job gives the same files on every run) wait
// passively: the program starts itself again once with that policy set.
//
//     galend --gmu-trabajo FILE             (a rank of the distributed run:
//                                           galmumps.h)
//
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "acciones.h"
#include "datcalc.h"
#include "estab.h"
#include "fobra.h"
#include "elemento.h"
#include "galend.h"
#include "grabamod.h"
#include "obra.h"
#include "obrapath.h"
#include "paso.h"
#include "salpaso.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkstr.h"

#define MODULO_FUENTE "galend (GALEND)"
#define FICH_LISTADO "\\usr\\VELK\\FRONT\\GALEND.LST"
#define FICH_MATRICES "\\usr\\VELK\\FRONT\\MATRICES.SST"   // the condensed sub-structures

static const paso_programa_t s_programa = {"galend", 0};

// Registers final in the output set and answers its temporary name.
static const char *salida(paso_t *paso, const char *final)
{
    const char *t = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    if (t == NULL) paso_fracasa(paso, "Salida rechazada: %s", final);
    return t;
}

static void graba_sismo(const void *sismo, FILE *f) { datsismo_graba((const datsismo_t *)sismo, f); }

static void pon_ruta(char **campo, const char *ruta)
{
    if (*campo != NULL) cad_libera(*campo);
    *campo = ruta != NULL ? cad_duplica(ruta) : NULL;
}

// PARAMETR.FRT (and PARAMETR.PRV when there is one) with the result paths
// and counts.
static void actualiza_parametros(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg,
                                 const char *dss)
{
    for (BOOL prv : {FALSO, CIERTO}) {
        if (prv && !vdir_existe_fichero(FR_FICH_PARAMETR_PRV)) continue;
        front_t f{};
        fr_lee_front(&f, prv, mod_lee_sismo);
        pon_ruta(&f.pathEsfuerzos, ehp);
        pon_ruta(&f.pathEsfGlobales, epg);
        pon_ruta(&f.pathDesplazamientos, des);
        if (dss != NULL) pon_ruta(&f.pathDesplazamientosSST, dss);
        f.NumEsfuerzos = s->front.NumEsfuerzos;
        f.NumEsfGlobales = s->front.NumEsfGlobales;
        fr_graba_param(&f, prv, graba_sismo);
        fr_libera_front(&f, mod_destruye_sismo);
    }
}

static int resuelve(paso_t *paso)
{
    // the parameter files carry the job's seismic record
    elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    obra_t *obra = paso_lee_obra(paso);
    // the pre-processor marks the job calculated with its records; results
    // for a job without them would be dropped by its next save
    if (!obra->calculada)
        paso_fracasa(paso, "La obra %s no esta calculada por el preproceso: no se resuelve", obra->nombre);
    gal_ajustes_t aj{};
    std::string error;
    if (!gal_lee_ajustes(&aj, &error)) paso_fracasa(paso, "%s", error.c_str());
    const uint16_t numModos = obra->datosCalc != NULL ? obra->datosCalc->numModos : 0;

    char *des = opath_fichero_obra_tmp(obra->nombre, ".DES");
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    char *epg = opath_fichero_obra_tmp(obra->nombre, ".EPG");
    char *dss = opath_fichero_obra_tmp(obra->nombre, ".DSS");
    if (des == NULL || ehp == NULL || epg == NULL || dss == NULL) paso_fracasa(paso, "La obra %s no tiene carpeta temporal", obra->nombre);
    const char *tLst = salida(paso, FICH_LISTADO);
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(tLst, sistema, sizeof sistema);
    FILE *listado = fopen(sistema, "wb");
    if (listado == NULL) paso_fracasa(paso, "No se puede escribir %s", FICH_LISTADO);
    static const char *const camino[] = {"automatico", "cholmod", "mumps"};
    fprintf(listado, "GALEND: obra %s\r\nCamino: %s (%d procesos%s%s)\r\n", obra->nombre, camino[aj.camino],
            aj.procesos, aj.hostfile.empty() ? "" : ", hostfile ", aj.hostfile.c_str());
    double carga = 0.0;
    const int hilos = gal_hilos_segun_carga(aj.hilos, &carga);
    fprintf(listado, "Hilos pedidos: %s; carga %.1f en %d nucleos: %d hilos\r\n",
            aj.hilos > 0 ? std::to_string(aj.hilos).c_str() : "auto", carga, gal_nucleos_disponibles(), hilos);

    paso_mensaje(paso, "Resolviendo el modelo");
    gal_opciones_t op{};
    op.memoria = aj.memoria;
    op.numModos = numModos;
    op.listado = listado;
    op.listar_elementos = aj.listar_elementos;
    op.lee_sismo = mod_lee_sismo;
    op.destruye_sismo = mod_destruye_sismo;
    gmu_opciones_t distribuido{};
    distribuido.procesos = aj.procesos;
    distribuido.hostfile = aj.hostfile;
    op.camino = aj.camino;
    op.distribuido = &distribuido;
    op.hilos = hilos;
    op.elementos_al_grabar = CIERTO;   // read again only as the forces are written
    gal_solucion_t s{};
    if (!gal_calcula(&op, &s, &error)) {
        fprintf(listado, "ERROR: %s\r\n", error.c_str());
        fclose(listado);
        paso_fracasa(paso, "%s", error.c_str());
    }
    for (const std::string &a : s.avisos) paso_mensaje(paso, "AVISO: %s", a.c_str());
    // the participation file of the modes, checked before any result is written
    const size_t avisosAntes = s.avisos.size();
    const char *tCoef = numModos > 0 ? salida(paso, COEFPART_FICHERO) : NULL;
    if (tCoef != NULL && !gal_graba_coefpart(&s, tCoef, &error)) {
        fprintf(listado, "ERROR: %s\r\n", error.c_str());
        fclose(listado);
        paso_fracasa(paso, "%s", error.c_str());
    }
    for (size_t i = avisosAntes; i < s.avisos.size(); i++) {
        paso_mensaje(paso, "AVISO: %s", s.avisos[i].c_str());
        fprintf(listado, "AVISO: %s\r\n", s.avisos[i].c_str());
    }
    fclose(listado);

    // the result set, every file checked for size before any is written
    const char *tDes = salida(paso, des), *tEhp = salida(paso, ehp), *tEpg = salida(paso, epg);
    const BOOL conSST = !s.subestructuras.empty();
    const char *tDss = conSST ? salida(paso, dss) : NULL;
    const estab_global_t *e = obra->datosCalc != NULL ? obra->datosCalc->estab_global : NULL;
    const BOOL conEstab = e != NULL && e->numHipotesisGravitatoria > 0 &&
                          e->numHipotesisViento + e->numHipotesisDinamicas > 0;
    // the elements read again as the forces are written, the stability's
    // data gathered on the way
    gal_datos_estab_t datosEstab;
    if (!gal_graba_leyendo(&s, tDes, tEhp, tEpg, tDss, conEstab ? &datosEstab : NULL, &error))
        paso_fracasa(paso, "%s", error.c_str());
    if (conSST && !gal_graba_matrices_sst(&s, salida(paso, FICH_MATRICES), NULL, &error))
        paso_fracasa(paso, "%s", error.c_str());
    if (conEstab && !gal_graba_estab(&s, e, salida(paso, ESTAB_FICHERO), &error, &datosEstab))
        paso_fracasa(paso, "%s", error.c_str());
    paso_confirma(paso);

    // the job learns its stability results through its own reader
    if (conEstab) {
        estab_global_t *leido = estab_lee_fichero(s.F, numModos);
        if (leido == NULL) paso_fracasa(paso, "ESTABGLB.DAT rechazado por su lector");
        estab_libera(obra->datosCalc->estab_global);
        obra->datosCalc->estab_global = leido;
    }
    // and its modal participation, which its combinations read
    if (numModos > 0 &&
        !coefpart_lee_fichero(numModos, obcmb_numHipRealDinamicas(obra->datosCalc),
                              &obra->datosCalc->coefParticipacion_calculados, &obra->datosCalc->coefParticipacion))
        paso_fracasa(paso, "COEFPART.DAT rechazado por su lector: la obra no guarda la participacion modal");
    obra_graba(obra);
    actualiza_parametros(&s, des, ehp, epg, conSST ? dss : NULL);
    paso_mensaje(paso, "Calculo terminado: %u grados libres, %u hipotesis", s.n, (unsigned)s.F);
    cad_libera(des);
    cad_libera(ehp);
    cad_libera(epg);
    cad_libera(dss);
    gal_libera(&s);
    return PASO_FIN_BIEN;
}

// Memory running out anywhere in the run stops it as any failure does: the
// output set abandoned (its temporaries removed), the old results whole.
static int trabajo(paso_t *paso)
{
    try {
        return resuelve(paso);
    } catch (const std::bad_alloc &) {
        paso_fracasa(paso, "Sin memoria para resolver la obra");
    }
}

int main(int argc, char **argv)
{
    gal_prepara_entorno(argv);   // the threads' waiting passive: may start the program again
    if (gmu_es_trabajo(argc, argv)) return gmu_trabajo(argc, argv);
    return paso_main(argc, argv, &s_programa, trabajo);
}
