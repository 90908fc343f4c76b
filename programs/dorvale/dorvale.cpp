// dorvale - the slab model step: the slabs the pre-processor handed over
// in PRULOS.TMP read whole for the frontal solver's model.
//
//     VELK_RAIZ=<drive> dorvale prulos.tmp     as the pipeline driver starts it
//     RETAL=n dorvale ...                      patches of n x n cells (1 to 16)
//     dorvale /S ...  (or SALIDA=n)            the debug output level
//
// The run:
//   1. the settings (the step frame), the output level from /S or -s and
//      SALIDA (another option is shown and ignored; other words, the
//      driver's "prulos.tmp" among them, are ignored: the hand-over has a
//      fixed path), RETAL, the job (the last structure job)
//   2. PRULOS.TMP opened (none: a second run after one that consumed it,
//      or no slabs handed over, is refused naming the file)
//   3. PARAMETR.PRV read: NumVar a multiple of 3, its node count s_nudosFront
//   4. the output set: the solver files the model appends to (ELEMENTO.PRV,
//      NODFIJOS.PRV, COACC.PRV and the sub-structure set when it exists),
//      each a temporary copy of the pre-processor's file; RETAL.TMP with its
//      first value (NumSubEstructuras, u16); SUELTAS.LOS and the job's slab
//      files LS.ali, LS.idx, LS.pnz and LS.nod, created
//   5. the hand-over read whole (losacont.h), checked against the settings'
//      language and code, PARAMETR.PRV's NumHip and NumVarDinam and the
//      covers of the slab options of the code, with the progress window's
//      cancel asked before every slab
//   6. every mesh built in node set 0 (lcmalla.h): its limits and slabs cut
//      with the grid into alignments, each calculated slab completed with
//      its interior nodes and own load, the nodes turned into plan
//      coordinates and written to LS.nod (its temporary in the set), its
//      alignments checked (lccompali.h), its calculated slabs' contours
//      written to LS.pnz (lcpnz.h), the mesh record to LS.ali and LS.idx
//      (lcali.h), the job slab header at their end; at
//      output levels from 1 up the contours drawn in the job's debug folder.
//      Before its nodes turn into plan coordinates, each mesh gets its loose
//      bars (lcsueltas.h, written to SUELTAS.LOS, their counts to the
//      header), its calculated slabs' edge and column nodes matched with
//      TAKRA's building nodes (lccasado.h, after the group's block of
//      CAMBNUD.TMP: lccambnud.h; the listing CASADO.<mesh> in the debug
//      folder from output level 1), and the proof that every node of a
//      calculated slab is held (a slab hanging from nothing: exit 1)
//      Once its nodes are in plan coordinates, each mesh's provisional
//      nodes get their general numbers (lcgeneral.h), its variable
//      alignments are built (losamvar.h), every patch becomes a
//      sub-structure of grillage bars with one use a storey in ELEMENTO.PRV
//      and its records in RETAL.TMP and the mesh's BARRAS file, the mesh's
//      fixed DOFs go to NODFIJOS.PRV and COACC.PRV (lcretales.h), and the
//      group's beam bars whose two ends are now building nodes are copied
//      into ELEMENTO.PRV once a storey (losacond.h); every beam bar of a
//      group must have found its place
//   7. PARAMETR.PRV rewritten into the set with the nodes, elements,
//      largest nevab, sub-structures, fixed DOFs and force counters the
//      slabs added; the set committed, then the hand-over consumed:
//      PRULOS.TMP and CAMBNUD.TMP removed (BARRLOSA.DAT stays: the solver
//      sizes the beam pieces' forces by it), and RETALINI.TMP
//
// Exit codes: 0 the meshes built; 1 slab data the user can mend (RETAL
// not a whole number from 1 to 16, covers that reach a slab's depth, loads
// on a hypothesis of kind 3 or 4, a live-load share outside 0 to 1, a slab
// too small for its grid, a grid too fine for its mesh, a vertex the grid
// cannot classify); 4 a
// cancel (no message), a file failure, a hand-over that contradicts itself
// or the solver files.  Every failure names its cause (file and line,
// group, mesh, slab) in the run record's .ERR and leaves every file as the
// pre-processor left it: the output set is abandoned.
//
// Departures, each a fault mended:
//   - a second run on the same model appended the slabs again (the solver
//     took every slab twice): a run ending 0 consumes the hand-over, so the
//     next stops at the open of PRULOS.TMP;
//   - a run stopped early left a slab model half in the solver files: every
//     file the step writes goes through the frame's output set;
//   - the hypothesis count and the modes were not compared with
//     PARAMETR.PRV, nor NumVar checked to be a multiple of 3: each is
//     refused naming both values (exit 4);
//   - RETAL that is not a whole number from 1 to 16 is refused naming the
//     variable and its value (exit 1).
//   - CAMBNUD.TMP absent is refused naming it (exit 4).
//   - PARAMETR.PRV is written last, under its temporary of the set, so a
//     run stopped while it is written (or after) leaves TAKRA's file;
//   - a bar-node block of PARAMETR.PRV (TAKRA's S) shorter than three
//     values for every bar node of every storey is refused naming both
//     (exit 4);
//   - COEFMULTTOR is read at the start (losasst.h, exit 1).
// From output level 1 each mesh's nodes and alignments are listed before
// and after the turn to plan coordinates (salidaL.<m + 1>, salidaG.<m + 1>)
// and its variable alignments (variable.out, the last mesh's), and the
// nodes whose load went astray (metidos.out, the last mesh's: lcretales.h),
// in the job's debug folder (lcvuelca.h).
// With MALLAVAR set, the coarse blocks of 3 x 3 cells of each mesh
// (losamvar.h) are formed and written to its AGRUPACI file, which is made
// (empty without blocks) for every mesh.
// The patches' bars are drawn in MALL<mesh>.DXF of the debug folder
// (lcretales.h).
// Not built yet: salidaL after every slab and after the load pass (one a
// mesh is written).  The progress window's
// title and lines are texts of the slab catalog, its text group open for
// the run; a value the text readers refuse in PRULOS.TMP ends as every other
// refusal of the hand-over (exit 4, the place in DORVALE.ERR).
#define MODULO_FUENTE "dorvale (DORVALE)"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "acciones.h"
#include "lcrechazo.h"
#include "lcali.h"
#include "lccambnud.h"
#include "lccasado.h"
#include "lccompali.h"
#include "lcgeneral.h"
#include "lcretales.h"
#include "lcsst.h"
#include "lcvuelca.h"
#include "losacond.h"
#include "losafic1.h"
#include "losamvar.h"
#include "losasst.h"
#include "lcmalla.h"
#include "lcnudos.h"
#include "lcpnz.h"
#include "lcretal.h"
#include "lcsueltas.h"
#include "lctablas.h"
#include "losacont.h"
#include "losals.h"
#include "losamsg.h"
#include "obrafich.h"
#include "paso.h"
#include "plat_proceso.h"
#include "progreso.h"
#include "salpaso.h"
#include "tabarmlo.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#define FICH_PRULOS "\\usr\\VELK\\BRALDEN\\PRULOS.TMP"
#define FICH_CAMBNUD "/usr/VELK/TEMPORAL/CAMBNUD.TMP"
#define FICH_BARRLOSA "/usr/VELK/TEMPORAL/BARRLOSA.DAT"
#define FICH_RETAL "/usr/VELK/TEMPORAL/RETAL.TMP"
#define FICH_SUELTAS "/usr/VELK/TEMPORAL/SUELTAS.LOS"
#define FICH_RETALINI "/usr/VELK/TEMPORAL/RETALINI.TMP"
#define FICH_PARAMETR "/usr/VELK/FRONT/PARAMETR.PRV"
#define RETAL_MAX 16

static const paso_programa_t s_programa = {"dorvale", 0};

static int32_t s_nivelSalida = 0;
static int32_t s_retal[2] = {4, 4};   // patch width and height in grid cells
static uint32_t s_nudosFront = 0;

// The solver files the model appends to, each copied into the output set.
static const char *const s_anyadidos[] = {
    "/usr/VELK/FRONT/ELEMENTO.PRV", "/usr/VELK/FRONT/NODFIJOS.PRV", "/usr/VELK/FRONT/COACC.PRV",
    "/usr/VELK/FRONT/ELEMENTO.SST", "/usr/VELK/FRONT/NODFIJOS.SST", "/usr/VELK/FRONT/COACC.SST",
    "/usr/VELK/FRONT/PARAMETR.SST",
};

static void *lee_sismo(const uint16_t *version, FILE *f) { return datsismo_lee(version, f); }
static void libera_sismo(void **sismo) { datsismo_libera((datsismo_t **)sismo); }
static void graba_sismo(const void *sismo, FILE *f) { datsismo_graba((const datsismo_t *)sismo, f); }

[[noreturn]] static void fin_rechazo(int codigo, const char *texto)
{
    paso_fracasa_con(paso_actual(), codigo, "%s", texto);
}

static BOOL cancelado(void *datos)
{
    paso_t *paso = (paso_t *)datos;
    return paso->progreso != NULL && prg_cancelado(&paso->progreso) ? CIERTO : FALSO;
}

static void lee_opciones(paso_t *paso)
{
    const char *salida = plat_entorno("SALIDA");
    if (salida != NULL && salida[0] != '\0') s_nivelSalida = atoi(salida);
    for (int i = 1; i < paso->argc; i++) {
        const char *a = paso->argv[i];
        if (a[0] != '/' && a[0] != '-') continue;
        if (a[1] == 'S' || a[1] == 's') s_nivelSalida = 1;
        else paso_mensaje(paso, "Opci\xA2n desconocida %s", a);
    }
}

static void lee_retal(paso_t *paso)
{
    const char *v = plat_entorno("RETAL");
    if (v == NULL) return;
    char *fin = NULL;
    errno = 0;
    long n = strtol(v, &fin, 10);
    if (fin == v || *fin != '\0' || errno == ERANGE || n < 1 || n > RETAL_MAX)
        paso_fracasa_con(paso, PASO_FIN_DATOS, "RETAL = \"%s\": el tama\xA4o del retal es un entero de 1 a %d", v,
                         RETAL_MAX);
    s_retal[0] = s_retal[1] = (int32_t)n;
    paso_mensaje(paso, "Tama\xA4o del retal = %dx%d", (int)s_retal[0], (int)s_retal[1]);
}

// The output's temporary, a copy of the file as it is.
static const char *copia_en_salidas(paso_t *paso, const char *ruta)
{
    if (!vdir_existe_fichero(ruta)) return NULL;
    const char *tmp = sp_anyade(paso_salidas(paso), ruta, SP_ANTES);
    if (tmp == NULL) paso_fracasa(paso, "No se puede preparar la copia de %s", ruta);
    char origen[VDIR_MAX_RUTA_SISTEMA], destino[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, origen, sizeof origen);
    vdir_ruta_sistema(tmp, destino, sizeof destino);
    FILE *de = fopen(origen, "rb");
    FILE *a = fopen(destino, "wb");
    BOOL bien = de != NULL && a != NULL ? CIERTO : FALSO;
    char buf[65536];
    size_t n;
    while (bien && (n = fread(buf, 1, sizeof buf, de)) > 0) bien = fwrite(buf, 1, n, a) == n ? CIERTO : FALSO;
    if (de != NULL && ferror(de)) bien = FALSO;
    if (de != NULL) fclose(de);
    if (a != NULL && fclose(a) != 0) bien = FALSO;
    if (!bien) paso_fracasa(paso, "No se puede copiar %s", ruta);
    return tmp;
}

// A new output of the set with the bytes given (none: an empty file);
// answers its temporary name (the set's).
static const char *crea_en_salidas(paso_t *paso, const char *ruta, const void *datos, size_t tam)
{
    const char *tmp = sp_anyade(paso_salidas(paso), ruta, SP_ANTES);
    if (tmp == NULL) paso_fracasa(paso, "No se puede crear %s", ruta);
    vdir_crea_directorios_de_fichero(tmp);
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(tmp, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "wb");
    BOOL bien = f != NULL && (tam == 0 || fwrite(datos, 1, tam, f) == tam) ? CIERTO : FALSO;
    if (f != NULL && fclose(f) != 0) bien = FALSO;
    if (!bien) paso_fracasa(paso, "No se puede crear %s", ruta);
    return tmp;
}

// The solver model the slabs are added to: the temporaries of the output
// set and what the patches count for PARAMETR.PRV.
typedef struct modelo_t {
    const char *elemento, *nodfijos, *coacc, *retal;
    front_t *front;
    uint32_t numElementos;       // elements appended to ELEMENTO.PRV
    uint16_t maxNevab;
    uint64_t nudosBarra;         // the groups' provisional numbers times their storeys
} modelo_t;

// Every mesh's nodes, alignments and own load, into LS.nod; its patches
// into the solver model.
static void construye_mallas(paso_t *paso, const lc_prulos_t *p, const char *nudos, const char *contornos,
                             const char *rutaAli, const char *rutaIdx, const char *obra, const char *sueltas,
                             uint16_t versionFront, modelo_t *modelo)
{
    const uint16_t M = p->s_numMallasGrupo[p->s_numDeGrupos];
    if (M > LC_MAX_MALLAS_LS + 1)
        lc_rechaza(LC_RECHAZO_DATOS, "La obra tiene %u mallas de losas: LS.ali no guarda m\xA0s de %u", M,
                   LC_MAX_MALLAS_LS + 1);
    FILE *ali = lc_fopen(rutaAli, "w+b", MODULO_FUENTE, __LINE__);
    FILE *idx = lc_fopen(rutaIdx, "w+b", MODULO_FUENTE, __LINE__);
    lc_tablas_losas_t tablas;
    tablas.primerRegistroPlantasMalla = {0};
    tablas.primerRegistroMalla = {0};
    tablas.numNudosContMalla = {0};
    tablas.nudosAnyadidosMalla.assign(M, 0);   // counted by the general numbering
    s_nudosAnyadidosMalla = tablas.nudosAnyadidosMalla.data();
    tablas.numNudosGenerales = 0;
    tablas.numSueltasMalla.assign((size_t)M + 1, 0);   // no loose bars yet
    s_GoC = 0;
    s_primerNudoCont[0] = 0;
    lc_abre_fichero_nudos_en(nudos, 0, CIERTO);
    FILE *pnz = lc_fopen(contornos, "wb", MODULO_FUENTE, __LINE__);
    lc_graba_pnz_cabecera(pnz, p, p->datos.norma);
    std::vector<lc_losa_malla_t> losas;
    uint32_t total = 0, primerRegistro = 0;
    uint16_t numLosaCalculo = 0;
    // TAKRA's node changes and the beam pieces ending on new slab nodes,
    // group by group (BARRLOSA.DAT is absent when TAKRA cut no beam)
    if (!vdir_existe_fichero(FICH_CAMBNUD))
        lc_rechaza(LC_RECHAZO_FICHERO, "No existe CAMBNUD.TMP: el preprocesador no dio los cambios de nudos de las losas");
    FILE *cambnud = lc_fopen(FICH_CAMBNUD, "rt", MODULO_FUENTE, __LINE__);
    FILE *barrlosa = vdir_existe_fichero(FICH_BARRLOSA) ? lc_fopen(FICH_BARRLOSA, "rb", MODULO_FUENTE, __LINE__) : NULL;
    int64_t posBarras = 0;
    const uint16_t numHip = p->datos.numHipotesisFrontEstaticas;
    const int conModos = p->datos.numModos != 0 ? 1 : 0;
    s_fileSueltas = lc_fopen(sueltas, "r+b", MODULO_FUENTE, __LINE__);
    FILE *elemento = lc_fopen(modelo->elemento, "ab", MODULO_FUENTE, __LINE__);
    FILE *retal = lc_fopen(modelo->retal, "ab", MODULO_FUENTE, __LINE__);
    s_numSueltasMalla = tablas.numSueltasMalla.data();
    int64_t nudoMasNegativo = 0;
    for (uint16_t g = 0; g < p->s_numDeGrupos; g++) {
        const uint16_t numMallas = (uint16_t)(p->s_numMallasGrupo[g + 1] - p->s_numMallasGrupo[g]);
        const uint16_t plantasGrupo = (uint16_t)(p->s_numPlantasGrupo[g + 1] - p->s_numPlantasGrupo[g]);
        uint16_t numNuevos = 0;
        lc_pon_lugar(g, -1, -1);
        uint32_t numBarrasExternas = 0;
        lc_barra_externa_t **BarrasExternas = NULL;
        lc_lee_cambios_y_barras(cambnud, "CAMBNUD.TMP", barrlosa, "BARRLOSA.DAT", g, &numNuevos, &numBarrasExternas,
                                &BarrasExternas, &posBarras, &nudoMasNegativo, numHip, conModos, plantasGrupo,
                                versionFront);
        paso_mensaje(paso, "Grupo %u: %u nudos nuevos, %u barras de vigas", (unsigned)(g + 1), (unsigned)numNuevos,
                     (unsigned)numBarrasExternas);
        // the group's new numbers repeat on its further storeys
        nudoMasNegativo -= (int64_t)numNuevos * (plantasGrupo > 0 ? plantasGrupo - 1 : 0);
        modelo->nudosBarra += (uint64_t)numNuevos * plantasGrupo;
        const lc_plantas_grupo_t grupo{plantasGrupo, p->grupos[g].cotaDePlanta.data(), s_nudosFront,
                                       p->s_nudosPorPlantaGrupo[g], 0};
        for (uint16_t k = 0; k < numMallas; k++) {
            if (cancelado(paso)) lc_rechaza_cancelado();
            lc_construye_malla(p, g, k, s_nivelSalida, obra, &losas);
            lc_comprueba_alineaciones((int16_t)g);
            const uint16_t m = (uint16_t)(p->s_numMallasGrupo[g] + k);
            // the loose bars, the slabs' nodes matched with the building's,
            // and every node of a calculated slab proven held
            const uint16_t numCalculo = p->numdelosas_de_calculo[m];
            s_numMallaAbsoluta = m;
            s_DatosLosa = &p->losas[p->s_numLosasMalla[m]];
            lc_barras_sueltas(numCalculo, (int16_t)g);
            uint32_t numNudosSueltos = 0;
            uint8_t *nudosSueltos = NULL;
            for (uint16_t i = 0; i < numCalculo; i++) {
                if (!losas[i].completada) continue;
                lc_pon_lugar(g, k, i);
                s_numLosa = (uint16_t)(i + 1);
                lc_casa_nudos_edificio(obra, &s_DatosLosa[i], &numNudosSueltos, &nudosSueltos, s_nivelSalida);
            }
            s_numLosa = 0;
            lc_pon_lugar(g, k, -1);
            if (numCalculo > 0) lc_comprueba_nudos_sueltos(&numNudosSueltos, &nudosSueltos, numCalculo, (int16_t)g);
            mem_free(nudosSueltos);
            lc_graba_barras_sueltas();
            const uint32_t limites = s_numNudosCont[0][1];
            lc_graba_pnz_malla(pnz, p, g, k, primerRegistro, s_primerNudoCont[0], limites, losas, &numLosaCalculo);
            const uint32_t calculo = losas[p->numdelosas_de_calculo[m] - 1].finNudos - limites;
            primerRegistro += calculo;
            const uint32_t plantas = (uint32_t)(p->s_numPlantasGrupo[g + 1] - p->s_numPlantasGrupo[g]);
            tablas.primerRegistroMalla.push_back(primerRegistro);
            tablas.primerRegistroPlantasMalla.push_back(tablas.primerRegistroPlantasMalla.back() + calculo * plantas);
            tablas.numNudosContMalla.push_back(s_primerNudoCont[0] + limites);
            for (const lc_losa_malla_t &l : losas) tablas.numNudosContMalla.push_back(s_primerNudoCont[0] + l.finNudos);
            lc_graba_malla_ls(m, ali, idx);
            // the patches: general numbers for the provisional nodes, the
            // variable alignments, and every patch a sub-structure
            char listado[16];
            snprintf(listado, sizeof listado, "salidaL.%03u", (unsigned)(m + 1));
            lc_vuelca_nudos_alineaciones(obra, listado, s_nivelSalida);
            lc_pasa_malla_a_planta();
            snprintf(listado, sizeof listado, "salidaG.%03u", (unsigned)(m + 1));
            lc_vuelca_nudos_alineaciones(obra, listado, s_nivelSalida);
            lc_cond_a_no_cond_t pares{};
            s_nudosAnyadidosMalla[m] = 0;
            lc_resuelve_nudos_cambiar(numBarrasExternas, BarrasExternas, &pares);
            lc_retales_malla_t r{};
            lc_alineaciones_variables(s_numDeLosas, &r.numAlinsHorz, &r.numAlinsVert, &r.horz, &r.vert);
            FILE *agrupaci = lc_abre_agrupaci();
            const uint32_t bloques = lc_bloques_alineaciones_var(r.numAlinsHorz, r.horz, r.numAlinsVert, r.vert, agrupaci);
            lc_fclose(agrupaci);
            if (bloques > 0)
                paso_mensaje(paso, "Malla %u del grupo %u: %u bloques de 3x3 celdas", (unsigned)(k + 1), (unsigned)(g + 1),
                             (unsigned)bloques);
            lc_vuelca_alineaciones_var(obra, "variable.out", r.numAlinsHorz, r.numAlinsVert, r.horz, r.vert,
                                       s_nivelSalida);
            if (s_numSueltasMalla[m + 1] > s_numSueltasMalla[m]) lc_lee_barras_sueltas();
            r.progreso = &paso->progreso;
            r.elemento_prv = elemento;
            r.numBarrasExternas = numBarrasExternas, r.BarrasExternas = BarrasExternas, r.barrlosa = barrlosa;
            r.numNuevos = numNuevos;
            r.pares = &pares;
            r.retal = retal;
            r.retalini = FICH_RETALINI;
            r.nodfijos = modelo->nodfijos, r.coacc = modelo->coacc, r.numGdlFijos = &modelo->front->NumGdlFijos;
            r.grupo = &grupo;
            r.hipotesis = &p->datos;
            r.parte = (int32_t)p->parte[m];
            r.numCalculo = numCalculo;
            r.numSubInicial = modelo->front->NumSubEstructuras;
            r.NumHip = numHip;
            r.front = modelo->front;
            r.numElementos = &modelo->numElementos, r.maxNevab = &modelo->maxNevab;
            r.obra = obra, r.nivelSalida = s_nivelSalida;
            lc_calcula_retales(&r);
            // the beam bars whose two ends are now nodes of the building
            // model, once a storey (a node the mesh added moves by its count)
            if (numBarrasExternas > 0) {
                lc_plantas_grupo_t grupoMalla = grupo;
                grupoMalla.nudosAnyadidosMalla = s_nudosAnyadidosMalla[m];
                lc_copia_barras_externas_prv(numBarrasExternas, BarrasExternas, &grupoMalla, g,
                                             s_nudosFront + s_numNudosAnyadidos, barrlosa, elemento,
                                             &modelo->numElementos, &modelo->maxNevab);
            }
            mem_free(s_tablaBarrasSueltas);
            s_tablaBarrasSueltas = NULL;
            const uint32_t n = lc_cierra_malla();
            total += n;
            paso_mensaje(paso, "Malla %u del grupo %u: %u nudos", (unsigned)(k + 1), (unsigned)(g + 1), n);
        }
        // every beam bar of the group must have found its place
        for (uint32_t i = 0; i < numBarrasExternas; i++) {
            const lc_barra_externa_t *b = lc_barra_externa(i, numBarrasExternas, BarrasExternas);
            if (b->primero != 0 || b->segundo != 0)
                lc_rechaza(LC_RECHAZO_FICHERO,
                           "La barra %ld-%ld de BARRLOSA.DAT (byte %lld) del grupo %u no llega a ning\xA3n retal ni a "
                           "dos nudos del edificio",
                           (long)b->primero, (long)b->segundo, (long long)b->inicio, (unsigned)(g + 1));
        }
        lc_libera_barras_externas(&numBarrasExternas, &BarrasExternas);
        lc_libera_nudos_cambiar();
    }
    lc_fclose(elemento);
    lc_fclose(retal);
    s_nudosAnyadidosMalla = NULL;
    if (barrlosa != NULL) lc_fclose(barrlosa);
    s_DatosLosa = NULL;
    s_numSueltasMalla = NULL;
    lc_fclose(s_fileSueltas);
    s_fileSueltas = NULL;
    lc_fclose(cambnud);
    lc_termina_fichero_nudos(0);
    lc_graba_pnz_fin(pnz);
    lc_fclose(pnz);
    lc_graba_cabecera_losas(ali, idx, p, (uint16_t)Internacional.norma, &tablas);
    lc_fclose(ali);
    lc_fclose(idx);
    paso_mensaje(paso, "%u nudos de losa", total);
}

// PARAMETR.PRV with what the slabs added, into its temporary of the set:
// the nodes, elements, largest nevab and sub-structures, the fixed DOFs
// (counted mesh by mesh) and the general force counters.
static void reescribe_parametros(paso_t *paso, front_t *front, const modelo_t *modelo, const char *ruta)
{
    // the bar nodes' block of BARRLOSA.RES that TAKRA sized must hold the
    // three values of every bar node of every storey
    if ((uint64_t)front->campo_long < 3 * modelo->nudosBarra)
        lc_rechaza(LC_RECHAZO_FICHERO,
                   "PARAMETR.PRV reserva %lu valores por hip\xA2tesis para los nudos de barra y los grupos tienen "
                   "%llu nudos de barra (hacen falta %llu)",
                   (unsigned long)front->campo_long, (unsigned long long)modelo->nudosBarra,
                   (unsigned long long)(3 * modelo->nudosBarra));
    const uint64_t total = (uint64_t)front->NumSubEstructuras + s_SubEstructurasAdicionales;
    const uint64_t nudos = (uint64_t)s_nudosFront + s_numNudosAnyadidos;
    if (3 * nudos > UINT32_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "El modelo llega a %llu nudos con las losas", (unsigned long long)nudos);
    front->NumVar = (uint32_t)(3 * nudos);
    front->NumElem += modelo->numElementos;
    if (modelo->maxNevab > front->MaxNevab) front->MaxNevab = modelo->maxNevab;
    front->NumSubEstructuras = (uint16_t)total;
    fr_toma_contadores_esf(0, &front->NumEsfuerzos, &front->MaxEsfuerzos);
    fr_graba_param_en(front, ruta, graba_sismo);
    paso_mensaje(paso, "Modelo: %u nudos, %u elementos, %u subestructuras", (unsigned)nudos, (unsigned)front->NumElem,
                 (unsigned)front->NumSubEstructuras);
}

static int trabajo(paso_t *paso)
{
    lc_abre_mensajes_losas();
    if (paso->progreso != NULL) prg_pon_titulo(paso->progreso, msg_texto(LOSAS_CATALOGO, 70));
    lee_opciones(paso);
    lee_retal(paso);
    char *obra = obra_lee_ultima_obra(CIERTO, FALSO);
    if (obra == NULL) paso_fracasa(paso, "No hay obra que calcular");
    paso_mensaje(paso, "Obra %s", obra);

    if (!vdir_existe_fichero(FICH_PRULOS))
        paso_fracasa(paso, "No existe %s: no hay losas entregadas por el preprocesador (o ya se leyeron)", FICH_PRULOS);

    front_t front;
    memset(&front, 0, sizeof front);
    fr_lee_front(&front, CIERTO, lee_sismo);
    if (front.NumVar % 3 != 0)
        paso_fracasa(paso, "NumVar de PARAMETR.PRV (%u) no es m\xA3ltiplo de 3", (unsigned)front.NumVar);
    s_nudosFront = front.NumVar / 3;
    s_numNudosEdificio = s_nudosFront, s_numNudosAnyadidos = 0;
    const uint16_t numSub = front.NumSubEstructuras;
    const int32_t numHip = front.NumHip, numVarDinam = front.NumVarDinam;
    const uint16_t versionFront = front.version;
    // the general force counters, which the copied beam bars advance
    fr_pon_contadores_esf(0, front.NumEsfuerzos, front.MaxEsfuerzos);
    lc_pon_fin_rechazo(fin_rechazo);
    lc_lee_entorno_barras_sst();

    // the solver's files, each a temporary of the output set
    const char *tmp[sizeof s_anyadidos / sizeof s_anyadidos[0]];
    for (size_t i = 0; i < sizeof s_anyadidos / sizeof s_anyadidos[0]; i++) {
        tmp[i] = copia_en_salidas(paso, s_anyadidos[i]);
        if (tmp[i] == NULL && i >= 3) tmp[i] = crea_en_salidas(paso, s_anyadidos[i], NULL, 0);   // a sub-structure file
        if (tmp[i] == NULL) paso_fracasa(paso, "No existe %s: el preprocesador no escribi\xA2 el modelo", s_anyadidos[i]);
    }
    const char *parametr = sp_anyade(paso_salidas(paso), FICH_PARAMETR, SP_ANTES);
    if (parametr == NULL) paso_fracasa(paso, "No se puede preparar %s", FICH_PARAMETR);
    const uint8_t retal[2] = {(uint8_t)numSub, (uint8_t)(numSub >> 8)};
    const char *rutaRetal = crea_en_salidas(paso, FICH_RETAL, retal, sizeof retal);
    const char *sueltas = crea_en_salidas(paso, FICH_SUELTAS, NULL, 0);
    const char *nudos = NULL, *contornos = NULL, *ali = NULL, *idx = NULL;   // the temporaries
    for (const char *ext : {"ali", "idx", "pnz", "nod"}) {
        char *ruta = lc_nombre_fichero_ls(obra, ext);
        const char *tmp = crea_en_salidas(paso, ruta, NULL, 0);
        if (strcmp(ext, "nod") == 0) nudos = tmp;
        if (strcmp(ext, "pnz") == 0) contornos = tmp;
        if (strcmp(ext, "ali") == 0) ali = tmp;
        if (strcmp(ext, "idx") == 0) idx = tmp;
        cad_libera(ruta);
    }

    tablaArm_t tabla;
    memset(&tabla, 0, sizeof tabla);
    tabarmlo_inicializa(&tabla, Internacional.norma);
    lc_opciones_prulos_t op;
    lc_opciones_prulos(&op);
    op.tabla = &tabla;
    op.numHipFront = numHip;
    op.numVarDinam = numVarDinam;
    op.cancelado = cancelado;
    op.datosCancelado = paso;
    op.progreso = &paso->progreso;
    FILE *f = lc_fopen(FICH_PRULOS, "rt", MODULO_FUENTE, __LINE__);
    lc_prulos_t *p = new lc_prulos_t;
    lc_vigila_lecturas(CIERTO);
    lc_lee_prulos(f, "PRULOS.TMP", &op, p);
    lc_vigila_lecturas(FALSO);
    lc_fclose(f);
    paso_mensaje(paso, "%u grupos, %u mallas, %u losas calculadas", p->s_numDeGrupos,
                 (unsigned)p->s_numMallasGrupo.back(), p->nTotalLosas);
    s_retalX = (uint16_t)s_retal[0], s_retalY = (uint16_t)s_retal[1];
    const lc_rutas_sst_t rutasSst{tmp[3], tmp[4], tmp[5], tmp[6]};
    lc_abre_ficheros_sst(&rutasSst, numSub, (uint16_t)numHip);
    modelo_t modelo{tmp[0], tmp[1], tmp[2], rutaRetal, &front, 0, front.MaxNevab, 0};
    construye_mallas(paso, p, nudos, contornos, ali, idx, obra, sueltas, versionFront, &modelo);
    lc_cierra_ficheros_sst();
    delete p;
    tabarmlo_libera_tablas(&tabla);
    reescribe_parametros(paso, &front, &modelo, parametr);
    fr_libera_front(&front, libera_sismo);

    paso_confirma(paso);
    // BARRLOSA.DAT stays: the solver sizes the beam pieces' forces by it
    for (const char *r : {FICH_PRULOS, FICH_CAMBNUD, FICH_RETALINI})
        if (vdir_existe_fichero(r)) vdir_borra_fichero(r);
    cad_libera(obra);
    msg_fin_textos();
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
