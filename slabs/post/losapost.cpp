// losapost.cpp - the slab results step (losapost.h).
#include "losapost.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "grabamod.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "losamsg.h"
#include "obra.h"
#include "obrapath.h"
#include "paso.h"
#include "plat_proceso.h"
#include "progreso.h"
#include "salpaso.h"
#include "sismocal.h"
#include "tabarmlo.h"
#include "velkconf.h"
#include "velkfrnt.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "losapost (SLABS POST)"

// The caller owns the returned string and frees it with cad_libera. The suffix is the zero-based
// mesh number in at least three digits, so mesh 7 of BARRAS gives BARRAS.007, while the messages
// to the user count from 1.
char *lpos_fichero_malla(const char *nombre, uint16_t malla)
{
    return cad_formato("/usr/VELK/TEMPORAL/%s.%03u", nombre, (unsigned)malla);
}

static void mensaje(const lpos_entrada_t *e, const char *texto)
{
    if (e->mensaje != NULL) e->mensaje(e->datos, texto);
}

// Polls the cancel callback; without one the run goes on. A stop leaves through
// lc_rechaza_cancelado and not through a return value, so the callers test nothing.
static void mira_parada(const lpos_entrada_t *e)
{
    if (e->cancelado != NULL && e->cancelado(e->datos)) lc_rechaza_cancelado();
}

// Finds the size by seeking to the end, then puts the position back, so it can be asked about a
// stream in the middle of sequential reading.
static int64_t tamanyo(FILE *f)
{
    const int64_t actual = lc_ftell64(f);
    lc_fseek64(f, 0, SEEK_END);
    const int64_t t = lc_ftell64(f);
    lc_fseek64(f, actual, SEEK_SET);
    return t;
}

// The streams the run has open, so that a stopped run can be closed.
static std::vector<FILE *> s_abiertos;
// Kept apart from s_abiertos because they are closed with lc_cierra_fichero_ls and not with
// lc_fclose. Both are NULL before the first run and after lpos_cierra_ficheros.
static lc_fichero_ls_t *s_ali, *s_idx;

// Opens a file that must already exist; a failure is a rejection, so the result is never NULL for
// the caller. The stream is registered in s_abiertos and must be closed with cierra or
// lpos_cierra_ficheros.
static FILE *abre(const char *ruta, const char *modo)
{
    FILE *f = lc_fopen_si_existe(ruta, modo);
    if (f == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "No se puede abrir %s", ruta);
    s_abiertos.push_back(f);
    return f;
}

// Creates the file or truncates an old one. Mode w+b lets the same stream be read back as well as
// written.
static FILE *crea(const char *ruta)
{
    FILE *f = lc_fopen(ruta, "w+b", MODULO_FUENTE, __LINE__);
    s_abiertos.push_back(f);
    return f;
}

// The stream leaves the list before it is closed; otherwise lpos_cierra_ficheros would close it a
// second time.
static void cierra(FILE *f)
{
    std::erase(s_abiertos, f);
    lc_fclose(f);
}

// Closes whatever is still registered and empties the records, so a repeated call finds nothing
// left to close.
void lpos_cierra_ficheros(void)
{
    for (FILE *f : s_abiertos) lc_fclose(f);
    s_abiertos.clear();
    lc_cierra_fichero_ls(s_ali), lc_cierra_fichero_ls(s_idx);
    s_ali = s_idx = NULL;
}

// The mesh record of absolute mesh m: its geometry block, E and its
// alignments ('H', then 'V').
static void lee_malla(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, uint16_t m, lc_geometria_t *g, double *E,
                      std::vector<lc_alineacion_t> *H, std::vector<lc_alineacion_t> *V)
{
    // The fixed part of a record is the mesh number in two bytes, the geometry block, and the
    // counts of H and V alignments in two bytes apiece.
    uint8_t p[4], b[2 + LC_TAM_GEOMETRIA + 4];
    uint32_t pos = 0;
    // The index holds one 4-byte little-endian offset per mesh after its first four bytes, so the
    // entry of mesh 2 is at byte 12. The first read must succeed before the second takes its
    // position from p.
    if (!lc_lee_en(idx, 4u + 4u * m, p, 4) ||
        !lc_lee_en(ali, pos = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24, b,
                   sizeof b))
        lc_rechaza(LC_RECHAZO_FICHERO, "LS.ali no tiene el registro de la malla %u", m + 1u);
    const uint16_t nH = (uint16_t)(b[2 + LC_TAM_GEOMETRIA] | b[3 + LC_TAM_GEOMETRIA] << 8);
    const uint16_t nV = (uint16_t)(b[4 + LC_TAM_GEOMETRIA] | b[5 + LC_TAM_GEOMETRIA] << 8);
    pos += (uint32_t)sizeof b;
    // The alignments follow the fixed part, and pos is moved on by lc_lee_alineacion after each
    // one. H has to be read completely before V, as nothing else tells where V begins.
    for (std::vector<lc_alineacion_t> *v : {H, V}) {
        v->assign(v == H ? nH : nV, lc_alineacion_t{});
        for (lc_alineacion_t &a : *v)
            if (!lc_lee_alineacion(ali, pos, &a, &pos))
                lc_rechaza(LC_RECHAZO_FICHERO, "Las alineaciones de la malla %u de LS.ali est\xA0n da\xA4" "adas", m + 1u);
    }
    // The record repeats its own mesh number. Comparing it with m catches an index entry that
    // points at another mesh's record.
    if ((uint16_t)(b[0] | b[1] << 8) != m || !lc_decodifica_geometria(b + 2, g))
        lc_rechaza(LC_RECHAZO_FICHERO, "El registro de la malla %u de LS.ali est\xA0 da\xA4" "ado", m + 1u);
    // E lies at byte 66 of the geometry block. It is copied with memcpy because a double inside a
    // byte buffer need not be aligned.
    memcpy(E, b + 2 + 66, 8);
    // Written as a negated comparison so that a NaN is rejected along with zero and negative
    // values.
    if (!(*E > 0)) lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u de LS.ali no tiene m\xA2" "dulo de elasticidad", m + 1u);
}

// The groups' bar-node counts (losapost.h draws the file).
static void graba_nudbarra(const char *ruta, const lc_datos_losas_t &datos, const std::vector<int64_t> &nb)
{
    // An 8-byte header ends with the group count, low byte first. Ten bytes per group follow: bar
    // nodes (4), storeys (2) and the value from nudosPorPlantaGrupo (4), so three groups make 38
    // bytes.
    std::vector<uint8_t> b = {'N', 'B', 'G', 'R', 1, 0, (uint8_t)(datos.numDeGrupos & 0xFF),
                              (uint8_t)(datos.numDeGrupos >> 8)};
    for (uint16_t g = 0; g < datos.numDeGrupos; g++) {
        // A group whose meshes gave no patch still holds -1 here and is written as 0.
        const uint32_t n = nb[g] > 0 ? (uint32_t)nb[g] : 0u;
        const uint16_t p = (uint16_t)(datos.numPlantasGrupo[g + 1] - datos.numPlantasGrupo[g]);
        // Low byte first whatever the machine's order: 300 is written as 44, 1, 0, 0.
        for (int k = 0; k < 4; k++) b.push_back((uint8_t)(n >> (8 * k)));
        b.push_back((uint8_t)(p & 0xFF)), b.push_back((uint8_t)(p >> 8));
        const uint32_t paso = datos.nudosPorPlantaGrupo != NULL ? datos.nudosPorPlantaGrupo[g] : 0u;
        for (int k = 0; k < 4; k++) b.push_back((uint8_t)(paso >> (8 * k)));
    }
    FILE *f = crea(ruta);
    lc_fwrite(b.data(), 1, b.size(), f, MODULO_FUENTE, __LINE__);
    cierra(f);
}

// Works through the meshes in order, finishing one before the next: patches, bars, coarse cells,
// loose bars, alignments, then the writing of results and envelopes. RETAL.TMP and the
// displacement file are read forward side by side, so the mesh order cannot be changed. Errors
// leave through lc_rechaza; the returned mesh count includes the skipped meshes.
uint16_t lpos_calcula_obra(const lpos_entrada_t *e)
{
    // The stream records are static, so a run that ended in a rejection may have left files open;
    // they are closed before new ones are registered.
    lpos_cierra_ficheros();
    const lc_fichero_ls_t *ali = s_ali = lc_abre_fichero_ls(e->obra, "ali", "rb");
    const lc_fichero_ls_t *idx = s_idx = lc_abre_fichero_ls(e->obra, "idx", "rb");
    if (ali == NULL || idx == NULL)
        lc_rechaza(LC_RECHAZO_FICHERO, "La obra %s no tiene sus ficheros de losas LS.ali y LS.idx", e->obra);
    lc_datos_losas_t datos{};
    if (!lc_lee_cabecera_losas(ali, idx, NULL, &datos, 0))
        lc_rechaza(LC_RECHAZO_FICHERO, "La cabecera de losas de %s est\xA0 da\xA4" "ada", ali->ruta);
    const uint16_t NH = (uint16_t)(datos.numHipotesisFrontEstaticas + datos.numModos);

    FILE *retal = abre(e->retal, "rb");
    uint8_t c[2];
    // These two bytes are the file's header. After them the stream stands at the first patch,
    // where the mesh loop starts reading.
    if (fread(c, 1, 2, retal) != 2) lc_rechaza(LC_RECHAZO_FICHERO, "%s est\xA0 vac\xA1o", e->retal);
    const uint16_t antes = (uint16_t)(c[0] | c[1] << 8);
    FILE *dss = abre(e->dss, "rb");
    // lpos_comprueba_dss receives the file size, the substructures and both hypothesis counts, the
    // caller's and the one from the slab header. What it returns is the offset at which the patch
    // displacements are then read.
    lc_fseek64(dss, lpos_comprueba_dss(e->dss, tamanyo(dss), e->subs, e->numSubs, antes, e->NH, NH), SEEK_SET);

    char *nombreNod = lc_nombre_fichero_ls(e->obra, "nod");
    // This file is optional: with a NULL stream lpos_lee_nudos is not called for any mesh.
    FILE *nod = vdir_existe_fichero(nombreNod) ? abre(nombreNod, "rb") : NULL;   // the node points and loads
    FILE *fsueltas = e->sueltas != NULL && vdir_existe_fichero(e->sueltas) ? abre(e->sueltas, "rb") : NULL;
    FILE *des = crea(e->des), *esf = crea(e->esf), *env = crea(e->env);
    // Nothing is written to this output; it is created and closed at once, which leaves it empty.
    cierra(crea(e->cua));
    FILE *barrlosa = crea(e->barrlosa);
    lpos_inicia_barrlosa(barrlosa, NH, e->S);

    std::vector<int64_t> nbGrupo(datos.numDeGrupos, -1);   // each group's bar nodes a storey, -1 none seen
    for (uint16_t m = 0; m < datos.numMallas; m++) {
        // numMallasGrupo is cumulative. With {0, 3, 5}, mesh 2 stays in group 0 and mesh 3 moves
        // on to group 1, because 3 <= 3. The first condition stops the search at the last group.
        uint16_t grupo = 0;
        while (grupo + 1u < datos.numDeGrupos && datos.numMallasGrupo[grupo + 1] <= m) grupo++;
        const uint32_t num = (uint32_t)datos.numLosasMalla[m + 1] - datos.numLosasMalla[m];
        // A mesh without slabs to calculate is skipped before anything is read, so RETAL.TMP must
        // hold no patches for it or the following mesh would take them.
        if (lc_num_losas_de_calculo(datos.numLosasMalla[m], num, datos.seCalculaLosa) <= 0) continue;
        char *agrupaci = lpos_fichero_malla("AGRUPACI", m);
        // the slab model makes the file for every mesh, empty without coarse
        // cells; with MALLAVAR (coarse cells asked for) it must be there
        const bool hayAgrupaci = vdir_existe_fichero(agrupaci) != FALSO;
        if (!hayAgrupaci && getenv("MALLAVAR") != NULL) {
            cad_libera(agrupaci);
            lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u se calcula con celdas agrupadas (MALLAVAR) y falta su AGRUPACI.%03u",
                       m + 1u, (unsigned)m);
        }
        lc_geometria_t g;
        double E = 0;
        std::vector<lc_alineacion_t> alinH, alinV;
        lee_malla(ali, idx, m, &g, &E, &alinH, &alinV);
        lpos_malla_t malla;
        // A cache size of 0 in the entry data stands for the default one.
        lpos_inicia_malla(&malla, &datos, m, E, g.cos_alfa, g.sen_alfa, g.cos_beta, g.sen_beta,
                          e->bytesCache != 0 ? e->bytesCache : LPOS_BYTES_CACHE_DEFECTO, des);
        malla.barrlosa = barrlosa, malla.S = e->S;
        // The loose-bar width is the mean of the two mesh spacings: 70 and 80 give 75.
        malla.orgX = g.BaseX, malla.orgY = g.BaseY, malla.anchoSueltas = (g.deltaX + g.deltaY) / 2;
        // numNudosContMalla advances by one entry more than the slabs of each mesh, hence the
        // added m. If mesh 0 has 4 slabs, mesh 1 starts at entry 4 + 1 = 5. The table is
        // cumulative, so limites is the difference between the mesh's first two entries.
        const uint32_t b = (uint32_t)datos.numLosasMalla[m] + m;
        const uint32_t limites = datos.numNudosContMalla[b + 1] - datos.numNudosContMalla[b];
        if (nod != NULL) lpos_lee_nudos(&malla, nod, nombreNod, datos.tamRegistroNudo, datos.numNudosContMalla[b + 1]);
        char linea[128];
        snprintf(linea, sizeof linea, lc_texto_losas(23), 1, m + 1);
        mensaje(e, linea);
        mira_parada(e);
        // the patches
        uint16_t x, y, NB;
        lc_nudosretal_t r;
        // Reads patches until lc_lee_nudosretal returns zero, which ends this mesh's share. The
        // stream is not repositioned, so the next mesh goes on from there.
        while (lc_lee_nudosretal(retal, &x, &y, &NB, &r)) {
            snprintf(linea, sizeof linea, "%d, %d", x + 1, y + 1);
            mensaje(e, linea);
            malla.NB = NB;
            // The patches of a group must agree on the bar-node count, across its meshes too. The
            // first one seen replaces -1 and the later ones are compared with it.
            if (nbGrupo[grupo] >= 0 && nbGrupo[grupo] != NB)
                lc_rechaza(LC_RECHAZO_FICHERO, "RETAL.TMP da al grupo %u %u nudos de barra en un retal y %lld en otro",
                           grupo + 1u, (unsigned)NB, (long long)nbGrupo[grupo]);
            nbGrupo[grupo] = NB;
            lpos_desplazamientos_retal(&malla, &r, dss, e->dss);
            lc_libera_nudosretal(&r);
            mira_parada(e);
        }
        // the bars
        mensaje(e, lc_texto_losas(1));
        char *barras = lpos_fichero_malla("BARRAS", m);
        FILE *fb = abre(barras, "rb");
        lpos_procesa_barras(&malla, fb, barras);
        cierra(fb);
        cad_libera(barras);
        if (hayAgrupaci) {   // the coarse cells' side and inner nodes
            FILE *fa = abre(agrupaci, "rb");
            lpos_procesa_agrupaciones(&malla, fa, agrupaci);
            cierra(fa);
        }
        cad_libera(agrupaci);
        // Another cumulative table: {0, 3, 5} gives mesh 1 two loose bars, starting at record 3. A
        // NULL table means that the job has none.
        const uint32_t sueltas = datos.numSueltasMalla != NULL ? (uint32_t)datos.numSueltasMalla[m + 1] - datos.numSueltasMalla[m] : 0;
        if (sueltas > 0) {   // the loose bars of the mesh, from SUELTAS.LOS
            if (fsueltas == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u tiene barras sueltas y no hay %s", m + 1u, e->sueltas);
            std::vector<lc_barra_suelta_t> t(sueltas);
            const int64_t desde = (int64_t)LC_TAM_BARRA_SUELTA * datos.numSueltasMalla[m];
            // Checked in 64 bits before seeking, because a seek past the end of a file can succeed
            // and would not reveal a short file.
            if (desde + (int64_t)LC_TAM_BARRA_SUELTA * sueltas > tamanyo(fsueltas))
                lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba antes que las barras sueltas de la malla %u", e->sueltas, m + 1u);
            lc_fseek64(fsueltas, desde, SEEK_SET);
            for (lc_barra_suelta_t &x : t) {
                uint8_t r[LC_TAM_BARRA_SUELTA];
                if (fread(r, 1, sizeof r, fsueltas) != sizeof r)
                    lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba antes que las barras sueltas de la malla %u", e->sueltas, m + 1u);
                uint32_t v[4];
                // The record starts with four little-endian 32-bit numbers; the 8 bytes of canto
                // follow at offset 16 and are copied as they are.
                for (int k = 0; k < 4; k++)
                    v[k] = (uint32_t)r[4 * k] | (uint32_t)r[4 * k + 1] << 8 | (uint32_t)r[4 * k + 2] << 16 |
                           (uint32_t)r[4 * k + 3] << 24;
                x.nudo1 = v[0], x.nudoReceptor1 = v[1], x.nudo2 = v[2], x.nudoReceptor2 = v[3];
                memcpy(&x.canto, r + 16, 8);
            }
            lpos_barras_sueltas(&malla, t.data(), sueltas, limites);
        }
        lpos_ajusta_alineaciones(&malla, 'H', alinH.data(), (uint16_t)alinH.size(), limites, g.deltaX);
        lpos_ajusta_alineaciones(&malla, 'V', alinV.data(), (uint16_t)alinV.size(), limites, g.deltaY);
        // The vectors free just their own elements; what lc_lee_alineacion attached to an
        // alignment is released here, once both adjustments have used it.
        for (std::vector<lc_alineacion_t> *v : {&alinH, &alinV})
            for (lc_alineacion_t &a : *v) lc_libera_alineacion(&a);
        lpos_vuelca_malla(&malla, des, esf);
        mensaje(e, lc_texto_losas(2));
        lpos_envolventes(&malla, e->datosCalc, e->sismo, e->coefs, e->torsion, env);
        lpos_libera_malla(&malla);
        mensaje(e, lc_texto_losas(24));
        mira_parada(e);
    }
    // After the last patch the displacement file must be used up exactly. Bytes left over mean
    // that it does not belong with this RETAL.TMP.
    if (lc_ftell64(dss) != tamanyo(dss))
        lc_rechaza(LC_RECHAZO_FICHERO, "%s tiene m\xA0s desplazamientos que los retales de RETAL.TMP", e->dss);
    if (e->nudbarra != NULL) graba_nudbarra(e->nudbarra, datos, nbGrupo);
    // Copied out because the header is released before the return.
    const uint16_t numMallas = datos.numMallas;
    cad_libera(nombreNod);
    lc_libera_cabecera_losas(&datos);
    lpos_cierra_ficheros();
    return numMallas;
}

// Deletes the input files of the step, so it may run only once the results are confirmed: a
// repeated calculation would need them again. The per-mesh files are tested first, since a skipped
// mesh may have none.
void lpos_borra_trabajo(const lpos_entrada_t *e, uint16_t numMallas)
{
    vdir_borra_fichero(e->retal);
    if (e->sueltas != NULL && vdir_existe_fichero(e->sueltas)) vdir_borra_fichero(e->sueltas);
    for (uint16_t m = 0; m < numMallas; m++)
        for (const char *n : {"BARRAS", "AGRUPACI"}) {
            char *r = lpos_fichero_malla(n, m);
            if (vdir_existe_fichero(r)) vdir_borra_fichero(r);
            cad_libera(r);
        }
}

// Copies the BARRAS files to a folder named after the job. It must be called before
// lpos_borra_trabajo, which deletes them. Meshes without the file are passed over.
void lpos_guarda_depuracion(const char *obra, uint16_t numMallas)
{
    std::string nombre(obra != NULL ? obra : "");
    // The folders are removed before the name is cut at its first dot. For /a.b/nave.v2 this gives
    // nave; cutting first would leave /a.
    const size_t barra = nombre.find_last_of("\\/");
    if (barra != std::string::npos) nombre.erase(0, barra + 1);
    const size_t punto = nombre.find('.');
    if (punto != std::string::npos) nombre.erase(punto);
    const std::string carpeta = "\\cad\\debug\\" + nombre;
    vdir_crea_directorios(carpeta.c_str());
    for (uint16_t m = 0; m < numMallas; m++) {
        char *r = lpos_fichero_malla("BARRAS", m);
        FILE *f = vdir_existe_fichero(r) ? lc_fopen_si_existe(r, "rb") : NULL;
        if (f != NULL) {
            char fichero[32];
            snprintf(fichero, sizeof fichero, "\\BARRAS.%03u", (unsigned)m);
            FILE *g = lc_fopen((carpeta + fichero).c_str(), "wb", MODULO_FUENTE, __LINE__);
            // Copied in blocks of up to 64 KB; the loop ends when fread delivers nothing more.
            char b[65536];
            size_t n;
            while ((n = fread(b, 1, sizeof b, f)) > 0) lc_fwrite(b, 1, n, g, MODULO_FUENTE, __LINE__);
            lc_fclose(g);
            lc_fclose(f);
        }
        cad_libera(r);
    }
}

/* ---------------------------------------------------------------- the step program */

#define LPOS_RETAL "/usr/VELK/TEMPORAL/RETAL.TMP"
#define LPOS_SUELTAS "/usr/VELK/TEMPORAL/SUELTAS.LOS"
#define LPOS_BARRLOSA "/usr/VELK/FRONT/BARRLOSA.RES"
#define LPOS_NUDBARRA "/usr/VELK/TEMPORAL/NUDBARRA.DAT"

static const paso_programa_t s_programa = {"marnek", 0};

// Installed as the way out for rejections, so an lc_rechaza deep in the calculation ends the step
// with its code. The text is passed as an argument to "%s", so a percent sign in a file name is
// not taken as a format.
[[noreturn]] static void fin_rechazo(int codigo, const char *texto)
{
    paso_fracasa_con(paso_actual(), codigo, "%s", texto);
}

static void mensaje_paso(void *datos, const char *texto) { paso_mensaje((paso_t *)datos, "%s", texto); }

// A step without a progress object cannot be cancelled this way.
static BOOL cancelado_paso(void *datos)
{
    paso_t *paso = (paso_t *)datos;
    return paso->progreso != NULL && prg_cancelado(&paso->progreso) ? CIERTO : FALSO;
}

// Registers an output and returns the name to write to in place of the final one. The results take
// their final names through paso_confirma, which trabajo calls after the whole calculation has
// succeeded.
static const char *salida(paso_t *paso, const char *final)
{
    const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    if (tmp == NULL) paso_fracasa(paso, "Salida rechazada %s", final);
    return tmp;
}

// Returns the default when CACHELOSAS is unset or empty, and 0 when its text is not usable, which
// trabajo turns into a failure.
uint64_t lpos_bytes_cache(void)
{
    const char *t = plat_entorno("CACHELOSAS");
    if (t == NULL || *t == '\0') return LPOS_BYTES_CACHE_DEFECTO;
    char *fin = NULL;
    errno = 0;
    const unsigned long long v = strtoull(t, &fin, 10);
    // errno catches overflow, and the end pointer catches text without digits or with a tail:
    // 1048576 is accepted, 64MB is not. The minus sign is tested because strtoull would accept -5
    // and wrap it to a huge number.
    if (errno != 0 || fin == t || *fin != '\0' || *t == '-' || v == 0) return 0;
    return (uint64_t)v;
}

// First proves that the solver's files belong to this job, then gathers the entry data,
// calculates, confirms the outputs and lastly deletes the work files. A failure before
// paso_confirma leaves those work files in place.
static int trabajo(paso_t *paso)
{
    lc_abre_mensajes_losas();
    if (paso->progreso != NULL) prg_pon_titulo(paso->progreso, lc_texto_losas(73));
    const char *retal = plat_entorno("RETAL");
    // RETAL is only reported here; its value does not enter the entry data.
    if (retal != NULL && retal[0] != '\0') {
        const int n = atoi(retal);
        paso_mensaje(paso, "Tama\xA4o del retal = %dx%d", n, n);
    }
    lc_pon_fin_rechazo(fin_rechazo);
    const uint64_t bytesCache = lpos_bytes_cache();
    if (bytesCache == 0)
        paso_fracasa(paso, "CACHELOSAS = %s no es un n\xA3mero de bytes mayor que 0", plat_entorno("CACHELOSAS"));
    obra_t *obra = paso_lee_obra(paso);

    // the solver's files must be this job's
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP"), *dss = opath_fichero_obra_tmp(obra->nombre, ".DSS");
    char *prv = fr_path_esfuerzos_prv(mod_lee_sismo, mod_destruye_sismo);
    if (prv == NULL || !paso_misma_ruta(prv, ehp))
        paso_fracasa(paso, "Los resultados del c\xa0lculo no son de esta obra: sus esfuerzos son %s, no %s",
                     prv != NULL ? prv : "(ninguno)", ehp);
    cad_libera(prv);
    front_t front{};
    fr_lee_front(&front, CIERTO, mod_lee_sismo);
    // Compared while front still owns the path. The answer is kept so that front can be released
    // before a mismatch ends the step.
    const BOOL esDss = front.pathDesplazamientosSST != NULL && paso_misma_ruta(front.pathDesplazamientosSST, dss);
    const uint16_t modos =
        obra->sismo != NULL && sismocal_hay_sismo_dinamico(obra->sismo) ? sismocal_num_modos(obra->sismo) : 0;
    // Added in 32 bits so that the range check below sees the true total: 65530 hypotheses and 10
    // modes give 65540, which in 16 bits would wrap to 4.
    const uint32_t NH = (uint32_t)front.NumHip + modos;
    const uint16_t numSubs = front.NumSubEstructuras;
    const uint32_t S = front.campo_long;
    fr_libera_front(&front, mod_destruye_sismo);
    if (!esDss)
        paso_fracasa(paso, "Los resultados del c\xa0lculo no son de esta obra: sus subestructuras no est\xa0n en %s", dss);
    // These limits make the later narrowing of NH to uint16_t and of S to int32_t lossless.
    if (NH > 0xFFFF || S > 0x7FFFFFFF) paso_fracasa(paso, "PARAMETR.PRV tiene %u hip\xa2tesis y %u valores por hip\xa2tesis", NH, S);
    std::vector<lpos_subestructura_t> subs(numSubs);
    if (numSubs > 0) {
        // The substructure file is opened once around the loop, and each record is released after
        // its two needed values have been copied.
        fr_abre_param_sst(CIERTO);
        for (uint16_t i = 0; i < numSubs; i++) {
            front_t r{};
            fr_lee_front_sst(i, &r);
            subs[i] = {r.NumVar, r.numUsos};
            fr_libera_front(&r, mod_destruye_sismo);
        }
        fr_cierra_param_sst();
    }

    // the combinations and the slab options
    CoefsComb coefs{};
    if (obcmb_crea_coefs_comb(CMB_HORMIGON, &coefs) == 0) paso_fracasa(paso, "La obra no tiene combinaciones de hormig\xa2n");
    tablaArm_t tabla{};
    tabarmlo_inicializa(&tabla, Internacional.norma);

    lpos_entrada_t e{};
    e.obra = obra->nombre, e.dss = dss, e.retal = LPOS_RETAL, e.sueltas = LPOS_SUELTAS;
    e.subs = subs.data(), e.numSubs = numSubs, e.NH = (uint16_t)NH, e.S = (int32_t)S;
    e.datosCalc = obra->datosCalc, e.sismo = obra->sismo, e.coefs = &coefs, e.torsion = tabla.considerar_torsion != 0;
    e.bytesCache = bytesCache;
    char *ls[4];
    const char *ext[4] = {"des", "esf", "env", "cua"};
    // ls owns the final names and frees them at the end. Its order, des, esf, env, cua, is the one
    // by which the outputs are assigned below.
    for (int i = 0; i < 4; i++) ls[i] = lc_nombre_fichero_ls(obra->nombre, ext[i]);
    e.des = salida(paso, ls[0]), e.esf = salida(paso, ls[1]), e.env = salida(paso, ls[2]), e.cua = salida(paso, ls[3]);
    e.barrlosa = salida(paso, LPOS_BARRLOSA);
    e.nudbarra = salida(paso, LPOS_NUDBARRA);
    e.mensaje = mensaje_paso, e.cancelado = cancelado_paso, e.datos = paso;
    const uint16_t numMallas = lpos_calcula_obra(&e);
    paso_confirma(paso);
    // the output level of the slab programs (SALIDA=n)
    const char *nivel = plat_entorno("SALIDA");
    if (nivel != NULL && atoi(nivel) >= 1) lpos_guarda_depuracion(obra->nombre, numMallas);
    lpos_borra_trabajo(&e, numMallas);   // the results are in place: DORVALE's work is consumed
    paso_mensaje(paso, "Resultados de %u mallas de losas grabados", numMallas);
    lpos_figuras_cache_t f;
    lpos_figuras_cache(&f, CIERTO);
    const uint64_t pedidos = f.aciertos + f.fallos;
    // Without any request to the cache the rate is given as 100 %, which avoids dividing by zero.
    // With 950 hits and 50 misses it shows 95.0 %.
    paso_mensaje(paso, "Cach\x82 de nudos: %u de los %u nudos de la mayor malla (%.1f MB), %.1f %% de aciertos",
                 f.capacidad, f.mayorMalla, (double)f.bytes / 1048576.0,
                 pedidos > 0 ? 100.0 * (double)f.aciertos / (double)pedidos : 100.0);
    obcmb_libera_coefs_comb(&coefs);
    for (char *c : ls) cad_libera(c);
    cad_libera(ehp), cad_libera(dss);
    return PASO_FIN_BIEN;
}

int lpos_principal(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
