// kirvo - the beam post-processor of a calculated job, a step program of
// the calculation:
//
//     kirvo                     under the pipeline driver: the last job,
//                               every beam designed anew
//     kirvo velklanza 2         started by the launcher: the orders of
//                               programa.cfg, "/U /R" (redesign) or "/U /P"
//                               (check the stored reinforcement), "/G:g"
//                               (the group the floor program shows on
//                               return; every group is post-processed)
//     kirvo JOB [orders]        the same on a named job
//
// It refuses a job whose solver files are not its own (the forces path of
// PARAMETR.PRV is not the job's EHP): nothing is written.  Otherwise it
// reads the beam bars of the solved model (FRONT/NELEM.V3D, POS.V3D,
// ELEMENTO.DAT), their forces in the job's EHP, and writes as one output
// set (every file under a temporary name, renamed together at the end, so
// a killed run leaves the old results whole): barra.pes, entrebar.pes,
// atrancim.pes, esfbar.dat, esfbar.ind, ARMVIGAS.DAT, the EAV file,
// MOSERR.TXT (the earlier text kept, the failing spans of this run
// appended), the deflection file FLJ, the beam results file LAJ (a frame
// a beam line, kirport.h; each alignment with a frame keeps the frame's
// place in it, valor_a, which the beam listings read it by) and, for
// every group with joists,
// its joist alignments and their nodes (GR%03u.ARU, GR%03u.CAR of the
// job's results, kirvta.h; the panels under the joists from the job's
// floor groups; a group without joists loses an earlier calculation's two
// files once the set is committed).  The joists' envelopes go into
// barra.pes and esfbar after the beam bars', and their alignments' node
// zones into entrebar.pes after the beams' support pieces, where the
// alignments of GR%03u.ARU name them.  Before the set is committed the
// calculated data of every group's beam alignments are made (kiralv.h; a
// floor without alignments gets them from its beams first, as the floor
// program makes them; the beam lines follow their walks, so that an
// alignment walked against +x or +y still finds its frame), and the
// support pieces between their beams and at their ends go into
// entrebar.pes; after the frames, each floor group with beams is written
// again with those data, as the floor program saves a group.  An earlier
// calculation's
// barrainc.pes goes once the set is committed; then the job's frame file
// is made anew, a frame a beam line (kirport.h).  The frame file is an
// indexed file the frames library opens by the job's name, so it cannot
// join the set: it is written after the set is committed, the earlier one
// deleted first.  The beams without forces in EHP and the bars on no floor are
// named.
//
// The beams moved into mesh slabs are not in the model's element files:
// each piece of the pre-processor's BARRLOSA.DAT joins the run as one bar
// a storey of its group, after every bar of the model, its section forces
// worked from its ends' displacements (a bar node's in FRONT/BARRLOSA.RES,
// S from PARAMETR.PRV; a model node's in the job's DES) and its uniform
// loads (kirlosa.h); the group of its bar nodes and the step of the model
// nodes between its storeys come from the counts the slab results step
// keeps in NUDBARRA.DAT.  The two pieces of a beam at a node that nothing
// else bears make one span across it.  A counts file that does not match
// the job or S, and displacements cut short or laid with another S, are
// refused naming the file.  Not built yet: a piece with loads other than
// uniform ones, on a subgrade, carried as simply supported or with end
// fixities below 1 is named and left out; the beam alignments' calculated
// data of those bars.
//
// Departure: the beams moved into mesh slabs take each group's bar-node
// count from NUDBARRA.DAT, not from RETAL.TMP, which the slab results step
// deletes before this program runs.
//
// Departures, each a fault mended: a job whose solver files belong to
// another job is refused before anything is written (its forces would be
// read as this job's); every output is written under a temporary name and
// renamed with the others (a killed run leaves the old results whole).
// The parameter files hold the job's seismic record whenever the job has
// one: it is read with the job's own reader (without it the forces path of
// every real job's PARAMETR.PRV read as none, and the job was refused).
// The beams' steel is each series' own, taken once in t/m2 from the
// materials record (it was the columns' bar steel, its strength ten times
// too large, so that every beam fell to the minimum steel).  The beam
// results file LAJ was never written, so the beam reinforcement listing of
// every calculated job said it had no beam results; it is written now.
//
// Materials: the job's slab concrete (the foundation slabs' for group 0)
// and the steels of each beam series, in the record of the design steps
// (matdis.h).  A job of a concrete code whose beam rules are not built is
// refused by name before anything is written (kirdim.h).  Tables: the
// job's beam tables of each bar's beam series (the series of the floor
// beam the bar lies on) with the job's montage criterion (kirtab.h); the
// suite's usual bar and stirrup sets below stand in where a series lacks
// a table.  The envelopes and the span designs run on one thread a core
// (kirpost.h), the files byte for byte those of one thread.  Not built
// yet: the bars of the frames (the frames hold their spans, stirrups and
// required areas: no kept reinforcement is handed to the detailing's bar
// placement).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <strings.h>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "datmater.h"
#include "elemento.h"
#include "errvig.h"
#include "farmvig.h"
#include "confgce.h"
#include "fichplan.h"
#include "fobra.h"
#include "fpe.h"
#include "grabamod.h"
#include "aliviga.h"
#include "alviact.h"
#include "calcobra.h"
#include "kiralv.h"
#include "kirlosa.h"
#include "kirpost.h"
#include "kirvta.h"
#include "leeplant.h"
#include "listas.h"
#include "matdis.h"
#include "moserr.h"
#include "obcmb.h"
#include "obcmbtab.h"
#include "obra.h"
#include "opccalc.h"
#include "obragrup.h"
#include "obramat.h"
#include "obrapath.h"
#include "panyo.h"
#include "paso.h"
#include "planta.h"
#include "progvar.h"
#include "salpaso.h"
#include "trozovig.h"
#include "uni.h"
#include "viga.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkmsg.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "kirvo (KIRVO)"

static_assert(KIR_PUNTOS_VIGUETA == MOD_PUNTOS_VIGUETA, "a joist's force points as the model writes them");

static const paso_programa_t s_programa = {"kirvo", 0};

#define FICH_PIEZAS_LOSA "/usr/VELK/TEMPORAL/BARRLOSA.DAT"   // the pre-processor's beam pieces in mesh slabs
#define FICH_NUDOS_BARRA "/usr/VELK/TEMPORAL/NUDBARRA.DAT"   // the slab results step's bar-node counts
#define FICH_DESP_LOSA "/usr/VELK/FRONT/BARRLOSA.RES"        // their bar nodes' displacements

// The sets of a beam series without its bottom, top or stirrup table:
// bars of 12 to 25 mm in 2 to 6, and stirrups of 6 to 12 mm of two legs
// at 0.30 down to 0.075 m, sorted by area.
static std::vector<kir_entrada_barras_t> s_barras;
static std::vector<kir_entrada_estribos_t> s_estribos;

static void tablas(kir_tablas_t *t)
{
    for (int n = 2; n <= 6; n++)
        for (double d : {0.012, 0.016, 0.020, 0.025}) s_barras.push_back({(int16_t)n, d});
    std::sort(s_barras.begin(), s_barras.end(), [](const kir_entrada_barras_t &a, const kir_entrada_barras_t &b) {
        return kir_area_barras(&a) < kir_area_barras(&b);
    });
    for (double d : {0.006, 0.008, 0.010, 0.012})
        for (double s : {0.30, 0.25, 0.20, 0.15, 0.10, 0.075}) s_estribos.push_back({d, 2, s});
    std::sort(s_estribos.begin(), s_estribos.end(),
              [](const kir_entrada_estribos_t &a, const kir_entrada_estribos_t &b) {
                  return kir_area_estribos(&a) < kir_area_estribos(&b);
              });
    *t = {(int)s_barras.size(), (int)s_barras.size(), (int)s_estribos.size(), s_barras.data(), s_barras.data(),
          s_estribos.data(), 0, NULL};
}

// An output of the set: its temporary name.
static const char *salida(paso_t *paso, char *final)
{
    const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    if (tmp == NULL) paso_fracasa(paso, "Salida rechazada %s", final);
    cad_libera(final);
    return tmp;
}

static void copia(const char *de, const char *a)
{
    FILE *f = lc_fopen_si_existe(de, "rb");
    FILE *g = lc_fopen(a, "wb", MODULO_FUENTE, __LINE__);
    if (f != NULL) {
        char b[4096];
        size_t n;
        while ((n = fread(b, 1, sizeof b, f)) > 0) lc_fwrite(b, 1, n, g, MODULO_FUENTE, __LINE__);
        lc_fclose(f);
    }
    lc_fclose(g);
}

// The hand-over names the program it starts first ("\\usr\\velk\\win32\\kirvo.exe"):
// whether an order is this program's own path or name.
static BOOL nombra_el_programa(const char *o)
{
    const char *b = o;
    for (const char *c = o; *c != '\0'; c++)
        if (*c == '\\' || *c == '/' || *c == ':') b = c + 1;
    size_t n = strlen(b);
    if (n > 4 && strcasecmp(b + n - 4, ".exe") == 0) n -= 4;
    return n == strlen(s_programa.nombre) && strncasecmp(b, s_programa.nombre, n) == 0;
}

static BOOL s_opcionesPropias = FALSO;   // the current-beam options made here

// The job's floor groups, read into the floor program's job as its group
// choice reads them (the joists' panels come from them): plantas[g] for
// group g, 0 the foundation.
static std::vector<planta_uni_t *> lee_grupos(paso_t *paso, const obra_t *obra)
{
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(obra->nombre);
    if (!obra_lee(&vdefObra, NULL)) paso_fracasa(paso, "No se puede leer la obra %s", obra->nombre);
    // as the floor program opens a job: its shear walls counted (without the
    // count a wall's screens are not made and its stored beams read as plain
    // beams, which a group written back would keep), and its current-beam
    // options, which the screens take
    vdef_actualiza_num_pantallas();
    s_opcionesPropias = !confgce_existe();
    if (s_opcionesPropias) confgce_crea(Internacional.norma);
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    std::vector<planta_uni_t *> plantas(vdefObra.numGrupos + 1u, nullptr);
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        plantas[g] = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (plantas[g] == NULL) paso_fracasa(paso, "No se puede leer el grupo %u de la obra %s", g, obra->nombre);
    }
    return plantas;
}

static void libera_grupos(std::vector<planta_uni_t *> &plantas)
{
    for (planta_uni_t *pl : plantas)
        if (pl != NULL) pl_borra(pl);
    plantas.clear();
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    if (s_opcionesPropias) confgce_libera();
    s_opcionesPropias = FALSO;
    obra_libera(&vdefObra);
}

// The panel of a group under a point: its place (from 1) in the group's
// panel list, 0 when none.
static int16_t panyo_en_punto(void *ctx, double x, double y)
{
    const planta_uni_t *pl = (const planta_uni_t *)ctx;
    if (pl == NULL || pl->panyos == NULL) return 0;
    const punto_t p = {x, y};
    const panyo_t *pa = pa_busca_panyo_en_punto(&p, pl->panyos);
    int16_t i = 1;
    for (nodo_lista_t *n = l_primero(pl->panyos); pa != NULL && n != NULL; n = l_siguiente(n, pl->panyos), i++)
        if (l_dato(n) == pa) return i;
    return 0;
}

// The joists of each group's first level into the group's reinforcement and
// node files (GR%03u.ARU, GR%03u.CAR of the job's results, in the output
// set), the node zones of their alignments appended to *piezas; the groups
// without joists in *sinViguetas, whose earlier files go once the set is
// committed.
static void viguetas_grupos(paso_t *paso, const obra_t *obra, const std::vector<kir_vigueta_t> &vs,
                            const std::vector<planta_uni_t *> &plantas, std::vector<kir_entrebarra_t> *piezas,
                            std::vector<uint16_t> *sinViguetas)
{
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        double cota = 0.;
        BOOL hay = FALSO;
        for (uint16_t p = 0; p <= obra->numPlantas && !hay; p++)
            if (obra_grupo_de_planta(obra, p) == g) cota = obra_cota_planta(obra, p), hay = CIERTO;
        std::vector<kir_vigueta_t> suyas;
        for (const kir_vigueta_t &j : vs)
            if (hay && fabs(j.z - cota) <= 1e-3) suyas.push_back(j);
        if (suyas.empty()) {
            sinViguetas->push_back(g);
            continue;
        }
        char fich[16];
        snprintf(fich, sizeof fich, "GR%03u.ARU", (unsigned)g);
        const char *aru = salida(paso, opath_fichero_res(obra->nombre, fich));
        snprintf(fich, sizeof fich, "GR%03u.CAR", (unsigned)g);
        const char *car = salida(paso, opath_fichero_res(obra->nombre, fich));
        std::vector<uint32_t> sinPanyo;
        planta_uni_t *pl = g < plantas.size() ? plantas[g] : NULL;
        if (!kir_graba_viguetas_grupo(aru, car, suyas, panyo_en_punto, pl, piezas, &sinPanyo))
            paso_fracasa(paso, "No se pueden escribir las alineaciones de viguetas del grupo %u", (unsigned)g);
        for (uint32_t e : sinPanyo)
            paso_mensaje(paso, "La vigueta del elemento %lu del grupo %u no esta en ningun panyo: su alineacion no se arma",
                         (unsigned long)e, (unsigned)g);
    }
}

// The bar-diameter series of the beam each bar lies on (its piece's axis
// within half the beam's width of the bar's mid-point), from the floor of
// the bar's level; a bar on no beam, or a beam without series, keeps 0.
static void series_de_barras(const obra_t *obra, const std::vector<planta_uni_t *> &plantas, kir_barra_modelo_t *barras,
                             int32_t num)
{
    for (int32_t i = 0; i < num; i++) {
        kir_barra_modelo_t &b = barras[i];
        int g = -1;
        for (uint16_t p = 0; p <= obra->numPlantas && g < 0; p++)
            if (fabs(obra_cota_planta(obra, p) - b.zorg) <= 1e-3) g = obra_grupo_de_planta(obra, p);
        if (g < 0 || (size_t)g >= plantas.size() || plantas[g] == NULL || pl_vigas(plantas[g]) == NULL) continue;
        const double mx = (b.xorg + b.xext) / 2., my = (b.yorg + b.yext) / 2.;
        const lista_t *vigas = pl_vigas(plantas[g]);
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            BOOL sobre = FALSO;
            for (uint16_t t = 0; t < vi_num_trozos_viga(vi) && !sobre; t++) {
                const trozo_viga_t *tr = vi_trozo_viga(t, vi);
                const punto_t *o = trv_punto_origen(tr), *e = trv_punto_extremo(tr);
                if (o == NULL || e == NULL) continue;
                const double dx = e->x - o->x, dy = e->y - o->y, l2 = dx * dx + dy * dy;
                if (l2 <= 0.) continue;
                const double u = ((mx - o->x) * dx + (my - o->y) * dy) / l2;
                const double d = fabs((mx - o->x) * dy - (my - o->y) * dx) / sqrt(l2);
                sobre = u >= 0. && u <= 1. && d <= fmax(vi_ancho(vi) / 2., 0.01);
            }
            if (sobre) {
                if (vi_tiene_serie_armado(vi)) b.serie = vi_serie_armado(vi);
                break;
            }
        }
    }
}

// The beam pieces moved into mesh slabs, one bar a storey of their group,
// appended to *todas with their section forces (kirlosa.h) in *secciones,
// which must outlive the run: the values of a bar-node end from
// BARRLOSA.RES, of a model-node end from the building's displacements des
// (numVar a hypothesis).  A piece with a load other than a uniform one, on
// a subgrade, carried as simply supported ('T') or with end fixities below
// 1 is named and left out (the forces from its ends alone would not be the
// element's).  Without BARRLOSA.DAT there is none; the counts and the
// displacements that do not match the calculation are refused naming the
// file.
static void barras_en_losas(paso_t *paso, const obra_t *obra, const fr_opciones_lectura_t *op, uint16_t numHip,
                            uint32_t S, const char *des, uint32_t numVar, std::vector<kir_barra_modelo_t> *todas,
                            std::vector<std::vector<double>> *secciones)
{
    if (!vdir_existe_fichero(FICH_PIEZAS_LOSA)) return;
    std::vector<kir_grupo_losa_t> grupos;
    if (!kir_lee_nudbarra(FICH_NUDOS_BARRA, &grupos))
        paso_fracasa(paso, "No se pueden leer los nudos de barra de los grupos de %s", FICH_NUDOS_BARRA);
    if (grupos.size() != obra->numGrupos + 1u)
        paso_fracasa(paso, "%s tiene %u grupos y la obra %u", FICH_NUDOS_BARRA, (unsigned)grupos.size(),
                     obra->numGrupos + 1u);
    int64_t total = 0;
    for (uint16_t g = 0; g < grupos.size(); g++) {
        uint16_t desde, hasta;
        mod_niveles_grupo(obra, g, &desde, &hasta);
        const unsigned plantas = hasta >= desde ? hasta - desde + 1u : 0u;
        if (grupos[g].NB > 0 && grupos[g].plantas != plantas)
            paso_fracasa(paso, "%s da al grupo %u %u plantas y la obra %u", FICH_NUDOS_BARRA, (unsigned)g,
                         (unsigned)grupos[g].plantas, plantas);
        total += (int64_t)grupos[g].NB * grupos[g].plantas;
    }
    if (3 * total != (int64_t)S)
        paso_fracasa(paso, "%s da %lld nudos de barra y PARAMETR.PRV %lu valores por hip\xA2tesis en %s", FICH_NUDOS_BARRA,
                     (long long)total, (unsigned long)S, FICH_DESP_LOSA);
    std::vector<kir_pieza_losa_t> piezas;
    if (!kir_lee_piezas_losa(FICH_PIEZAS_LOSA, op, grupos, &piezas))
        paso_fracasa(paso, "No se pueden leer las piezas de vigas en losas de %s", FICH_PIEZAS_LOSA);
    // which pieces are taken, and how many of them meet at each node (a
    // model node where a bar of the model ends is a support, as is one with
    // a piece that starts at its face)
    std::vector<bool> toma(piezas.size());
    std::map<int32_t, int> encuentros;
    std::set<uint32_t> apoyos;
    for (const kir_barra_modelo_t &b : *todas)
        for (uint32_t n : b.nudo)
            if (n != 0) apoyos.insert(n);
    for (size_t k = 0; k < piezas.size(); k++) {
        const kir_pieza_losa_t &p = piezas[k];
        const bahorzinc_t &r = p.barra;
        const char *por = p.grupo < 0                           ? "sin nudos de barra"
                          : p.otrasCargas > 0                   ? "cargas que no son uniformes"
                          : r.modulo_balasto > 1e-6             ? "apoyo elastico"
                          : r.def_a_cort == 'T'                 ? "cargas de viga apoyada"
                          : frbah_emp_org(&r) != 1. || frbah_emp_ext(&r) != 1. ? "empotramientos parciales"
                                                                                 : NULL;
        if (por != NULL) {
            paso_mensaje(paso, "La pieza de viga %ld-%ld de %s (byte %lld) no se postprocesa: %s", (long)p.org, (long)p.ext,
                         FICH_PIEZAS_LOSA, (long long)p.inicio, por);
            continue;
        }
        toma[k] = true;
        encuentros[p.org]++, encuentros[p.ext]++;
        if (p.org > 0 && hypot(r.dxorg, r.dyorg) > 0.) apoyos.insert((uint32_t)p.org);
        if (p.ext > 0 && hypot(r.dxext, r.dyext) > 0.) apoyos.insert((uint32_t)p.ext);
    }
    for (size_t k = 0; k < piezas.size(); k++) {
        if (!toma[k]) continue;
        const kir_pieza_losa_t &p = piezas[k];
        const bahorzinc_t &r = p.barra;
        const kir_grupo_losa_t &gr = grupos[(size_t)p.grupo];
        uint16_t desde, hasta;
        mod_niveles_grupo(obra, (uint16_t)p.grupo, &desde, &hasta);
        kir_barra_losa_t bl{};
        bl.longitud = r.longitud, bl.dx = r.cos, bl.dy = r.sen;
        bl.E = r.E, bl.G = r.E / (2. * (1. + r.nu));
        bl.I = r.I * r.factRigidez;
        bl.J = r.J * r.factRigidez * (r.factTor > 0.001 ? r.factTor : 0.001);
        bl.As = r.def_a_cort == 'N' ? 0. : r.Av * r.factRigidez;
        std::vector<double> q(numHip, 0.);   // downwards, as the sections take it
        for (size_t h = 0; h < p.q.size() && h < q.size(); h++) q[h] = -p.q[h];
        const int32_t fin[2] = {p.org, p.ext};
        for (uint16_t pl = 0; pl < p.usos; pl++) {
            bl.planta = pl;
            // each end's values: a bar node's from BARRLOSA.RES, a model
            // node's (n + PASO p on storey p) from the building's DES
            std::vector<double> v[2];
            for (int e = 0; e < 2; e++) {
                v[e].assign((size_t)numHip * 3, 0.);
                BOOL bien;
                if (fin[e] < 0) {
                    bien = kir_lee_barrlosa(FICH_DESP_LOSA, numHip, (int32_t)S, (int32_t)gr.NB, pl, -fin[e], v[e].data());
                } else {
                    int32_t g[3];
                    for (int j = 0; j < 3; j++) g[j] = (int32_t)(p.gdl[3 * e + j] + 3 * (int64_t)gr.paso * pl);
                    bien = kir_lee_desplazamientos_nudo(des, numHip, numVar, g, v[e].data());
                }
                if (!bien)
                    paso_fracasa(paso, "No se pueden leer los desplazamientos de las vigas en losas de %s",
                                 fin[e] < 0 ? FICH_DESP_LOSA : des);
            }
            std::vector<double> secc((size_t)numHip * KIR_SECCIONES * KIR_ESF_SECCION);
            kir_secciones_losa(&bl, numHip, v[0].data(), v[1].data(), q.data(), secc.data());
            secciones->push_back(std::move(secc));
            kir_barra_modelo_t b{};
            b.barra.numero = todas->empty() ? 1 : todas->back().barra.numero + 1;
            b.barra.tipo = FPE_BARRAS;
            b.ielem = UINT32_MAX - (uint32_t)k;   // no general element
            const double z = obra_cota_planta(obra, (uint16_t)(desde + pl));
            b.xorg = r.xorg + r.dxorg, b.yorg = r.yorg + r.dyorg, b.zorg = z + r.zorg;
            b.xext = r.xext + r.dxext, b.yext = r.yext + r.dyext, b.zext = z + r.zext;
            b.desvio[0] = hypot(r.dxorg, r.dyorg), b.desvio[1] = hypot(r.dxext, r.dyext);
            if (r.tipo != 'G') b.b = r.b, b.h = r.h;
            // a node that joins two pieces of the beam and nothing that
            // bears it: the beam goes on across it into the other one
            for (int e = 0; e < 2; e++) {
                if (fin[e] < 0) {
                    b.nudo[e] = 0x80000000u + (uint32_t)((int64_t)gr.NB * pl - fin[e]);
                    b.continua[e] = encuentros[fin[e]] == 2;
                } else {
                    b.nudo[e] = (uint32_t)(fin[e] + (int64_t)gr.paso * pl);
                    b.continua[e] = encuentros[fin[e]] == 2 && apoyos.count((uint32_t)fin[e]) == 0 && apoyos.count(b.nudo[e]) == 0;
                }
            }
            b.seccLosa = secciones->back().data();
            todas->push_back(b);
        }
    }
}

// The beam alignments of a floor with beams (NULL without): a floor without
// its alignments, or marked for rebuilding them, gets them from its beams
// as the floor program makes them.
static array_t *alineaciones_de(planta_uni_t *pl)
{
    if (pl == NULL || pl_vigas(pl) == NULL || l_vacia(pl_vigas(pl))) return NULL;
    if (pl_alivigas(pl) == NULL) pl_asigna_alivigas(arr_Crear(0, elem_PUNTERO, 0), pl);
    array_t *als = pl_alivigas(pl);
    if (arr_GetNumElementos(als) == 0 || pl_rehacer_alivigas(pl)) {
        for (uint32_t i = 0; i < arr_GetNumElementos(als); i++) {
            aliviga_t *al = (aliviga_t *)arr_GetPuntero(als, i);
            if (alvi_punteros_vigas(al) == NULL) arr_DestruirPunteros(alvi_resuelve_vigas(al, pl_vigas(pl), CIERTO), NULL);
        }
        alvi_actualiza(pl_vigas(pl), als, NULL, pl);
        pl_asigna_rehacer_alivigas(pl, 0);
    }
    return arr_GetNumElementos(als) > 0 ? als : NULL;
}

// The walks of every group's beam alignments, which the beam lines follow
// (kirpost.h), so that an alignment walked against +x or +y still has its
// frame.
static std::vector<kir_sentido_t> sentidos_grupos(const obra_t *obra, std::vector<planta_uni_t *> &plantas)
{
    std::vector<kir_sentido_t> r;
    for (uint16_t g = 0; g <= obra->numGrupos && g < plantas.size(); g++) {
        array_t *als = alineaciones_de(plantas[g]);
        for (uint32_t k = 0; als != NULL && k < arr_GetNumElementos(als); k++) {
            kir_sentido_t w{};
            aliviga_t *a = (aliviga_t *)arr_GetPuntero(als, k);
            if (a != NULL && kir_sentido_alineacion(a, plantas[g], g, &w)) r.push_back(w);
        }
    }
    return r;
}

// The calculated data of every group's beam alignments, and their support
// pieces in *piezas.  Groups whose alignments could not all be given data
// are said.
static void alineaciones_grupos(paso_t *paso, const obra_t *obra, std::vector<planta_uni_t *> &plantas,
                                const kir_barra_modelo_t *barras, int32_t num, const kir_resumen_t *res,
                                const std::vector<int32_t> &posLaj, std::vector<kir_entrebarra_t> *piezas)
{
    uint16_t total = 0;
    for (uint16_t g = 0; g <= obra->numGrupos && g < plantas.size(); g++) {
        planta_uni_t *pl = plantas[g];
        if (alineaciones_de(pl) == NULL) continue;
        double cota = 0.;
        BOOL hay = FALSO;
        for (uint16_t p = 0; p <= obra->numPlantas && !hay; p++)
            if (obra_grupo_de_planta(obra, p) == g) cota = obra_cota_planta(obra, p), hay = CIERTO;
        std::vector<int32_t> delGrupo;
        for (int32_t i = 0; hay && i < num; i++)
            if (fabs(barras[i].zorg - cota) <= 1e-3) delGrupo.push_back(i);
        std::vector<uint16_t> sin;
        kir_datos_alineaciones(pl, g, barras, delGrupo, res->porticos, &total, piezas, &sin);
        // each alignment with a frame points at the frame's results in LAJ
        array_t *als = pl_alivigas(pl);
        for (uint32_t k = 0; als != NULL && k < arr_GetNumElementos(als); k++) {
            aliviga_t *a = (aliviga_t *)arr_GetPuntero(als, k);
            for (size_t f = 0; a != NULL && a->numero_portico != 0 && f < res->porticos.size() && f < posLaj.size(); f++)
                if (res->porticos[f].grupo == g && res->porticos[f].portico == a->numero_portico) a->valor_a = posLaj[f];
        }
        if (!sin.empty())
            paso_mensaje(paso, "Grupo %u: %lu alineaciones de vigas sin datos de calculo (la primera, %u)", (unsigned)g,
                         (unsigned long)sin.size(), (unsigned)sin[0]);
    }
}

// Each group's file written again with its alignments' data (as the floor
// program saves a group: the new file on the disk before it replaces the
// old one).
static void graba_grupos(paso_t *paso, const obra_t *obra, std::vector<planta_uni_t *> &plantas)
{
    for (uint16_t g = 0; g <= obra->numGrupos && g < plantas.size(); g++) {
        planta_uni_t *pl = plantas[g];
        if (pl == NULL || pl_alivigas(pl) == NULL || arr_GetNumElementos(pl_alivigas(pl)) == 0) continue;
        borrarEsfuerzosBarras = 0;   // the bar files are this calculation's
        const auto entrada = vdefEntradaPlanta;
        vdefEntradaPlanta = 1;       // the floor-entry mode's file, which holds the alignments
        const BOOL grabada = fpl_graba_planta(g, pl);
        vdefEntradaPlanta = entrada;
        if (!grabada) paso_fracasa(paso, "No se puede grabar el grupo %u de la obra", (unsigned)g);
    }
}

// The steel of a beam series' slot, or the job's column bars' when the
// slot names none of the materials record.
static uint16_t acero_de(const obra_t *obra, const material_t *m)
{
    return m->indice < DatMater.numAceros ? m->indice : obra_indice_acero_barras_pilares(obra);
}

// The materials of every beam series of the job (foundation beams when
// cimentacion, on the foundation slabs' concrete): the bars' steel the
// weaker of the series' bottom and top steels, its stirrups' steel.
static std::vector<kir_material_serie_t> materiales_series(paso_t *paso, const obra_t *obra, BOOL cimentacion)
{
    std::vector<kir_material_serie_t> r;
    const uint16_t horm = obra_datos_hormigon(cimentacion, obra, NULL, NULL, NULL);
    const lista_series_vigas_t &l = cimentacion ? obra->datosRes.VigasCimentacion : obra->datosRes.VigasNormales;
    for (uint16_t i = 0; l.serie != NULL && i < l.numSeries; i++) {
        const serie_vigas_t &sv = l.serie[i];
        const uint16_t pos = acero_de(obra, &sv.acero_pos_vigas), neg = acero_de(obra, &sv.acero_neg_vigas);
        const uint16_t barras = dmater_fyd(neg) < dmater_fyd(pos) ? neg : pos;
        kir_material_serie_t m{};
        m.acero = barras;
        if (!matdis_materiales(horm, barras, acero_de(obra, &sv.acero_estr_vigas), &m.material))
            paso_fracasa(paso, "Los materiales de la serie de vigas %u de la obra no estan en la norma", (unsigned)(i + 1));
        r.push_back(m);
    }
    return r;
}

static int trabajo(paso_t *paso)
{
    // the orders: those of programa.cfg, or the arguments after the job
    BOOL comprobar = FALSO;
    const int n = paso->con_parametros ? paso->num_parametros : (!paso->lanzado && paso->argc > 2 ? paso->argc - 2 : 0);
    for (int i = 0; i < n; i++) {
        const char *o = paso->con_parametros ? paso->parametros[i] : paso->argv[2 + i];
        if (o == NULL || strcmp(o, "/U") == 0 || strncmp(o, "/G:", 3) == 0 || nombra_el_programa(o)) continue;
        if (strcmp(o, "/R") == 0) comprobar = FALSO;
        else if (strcmp(o, "/P") == 0) comprobar = CIERTO;
        else paso_fracasa(paso, "Orden desconocida %s", o);
    }
    obra_t *obra = paso_lee_obra(paso);
    // the beams are designed by the rules of the job's own code, or not at all
    const char *regla = NULL;
    if (!kir_reglas_norma(obra->normaHorm, &regla))
        paso_fracasa(paso, "La norma de hormigon %s (%ld) de la obra no tiene la regla de %s de las vigas: "
                           "no se dimensionan",
                     kir_nombre_norma(obra->normaHorm), (long)obra->normaHorm, regla);
    paso_mensaje(paso, "%s de las vigas", comprobar ? "Comprobacion" : "Redimensionado");

    // the solver's files must be this job's
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    char *prv = fr_path_esfuerzos_prv(mod_lee_sismo, mod_destruye_sismo);
    if (prv == NULL || !paso_misma_ruta(prv, ehp))
        paso_fracasa(paso, "Los resultados del calculo no son de esta obra: sus esfuerzos son %s, no %s",
                     prv != NULL ? prv : "(ninguno)", ehp);
    cad_libera(prv);

    // the beam bars of the model
    front_t front{};
    fr_lee_front(&front, FALSO, mod_lee_sismo);
    uint32_t saltar = 0, generales = 0;
    if (!kir_lee_nelem(ELEM_FICH_NELEM, front.NumSubEstructuras, &saltar, &generales))
        paso_fracasa(paso, "No se pueden leer los elementos del modelo");
    fr_opciones_lectura_t op{};
    op.version = front.version;
    op.numVarFront = front.NumVar;
    op.numhip = front.NumHip;
    op.masas = front.NumVarDinam > 0;
    op.rotacion_coplanar = CIERTO;
    const uint32_t S = front.campo_long;   // BARRLOSA.RES's values a hypothesis
    const uint32_t numVar = front.NumVar;
    char *des = cad_duplica(front.pathDesplazamientos != NULL ? front.pathDesplazamientos : "");
    fr_libera_front(&front, mod_destruye_sismo);
    kir_barra_modelo_t *leidas = NULL;
    std::vector<kir_vigueta_t> viguetas;
    const int32_t num = kir_lee_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, saltar, generales, &op, &leidas, &viguetas);
    if (num < 0) paso_fracasa(paso, "No se pueden leer las barras del modelo");
    paso_mensaje(paso, "%ld barras de vigas, %lu viguetas", (long)num, (unsigned long)viguetas.size());
    // the beam bars, then the joists' with their envelopes' numbers after them
    std::vector<kir_barra_modelo_t> todas(leidas, leidas + num);
    mem_free(leidas);
    kir_barras_viguetas(&viguetas, &todas);
    // the beams moved into mesh slabs, after every bar of the model
    const size_t primeraLosa = todas.size();
    std::vector<std::vector<double>> seccionesLosa;
    barras_en_losas(paso, obra, &op, obcmb_numHipFrontTotal(obra->datosCalc), S, des, numVar, &todas, &seccionesLosa);
    cad_libera(des);
    if (todas.size() > primeraLosa)
        paso_mensaje(paso, "%lu barras de vigas en losas", (unsigned long)(todas.size() - primeraLosa));
    kir_fija_posiciones(todas.data(), (int32_t)todas.size());
    kir_barra_modelo_t *barras = todas.data();
    const int32_t numTodas = (int32_t)todas.size();

    // the calculation
    if (obcmb_numHipRealDinamicas(obra->datosCalc) > 0 && obra->datosCalc->coefParticipacion == NULL)
        paso_fracasa(paso, "La obra no tiene la participacion de sus modos: calculela de nuevo");
    CoefsComb coefs = {};
    obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    if (obcmb_crea_coefs_comb(CMB_HORMIGON, &coefs) == 0) paso_fracasa(paso, "La obra no tiene combinaciones de hormigon");
    kir_tablas_t t;
    tablas(&t);
    kir_calculo_t c{};
    c.datosCalc = obra->datosCalc;
    c.sismo = obra->sismo;
    c.coefs = &coefs;
    c.numHip = obcmb_numHipFrontTotal(obra->datosCalc);
    c.ehp = ehp;
    // the materials of each beam series, the job's record of the design steps
    std::vector<kir_material_serie_t> materiales[2];
    for (int k = 0; k < 2; k++) materiales[k] = materiales_series(paso, obra, k == 1);
    if (materiales[0].empty()) paso_fracasa(paso, "La obra no tiene series de vigas");
    c.material = materiales[0][0].material;
    c.acero = materiales[0][0].acero;
    for (int k = 0; k < 2; k++) c.materiales[k] = materiales[k].data(), c.numMateriales[k] = (uint16_t)materiales[k].size();
    c.tablas = &t;
    c.datosRes = &obra->datosRes;
    // bars at the bottom cover of the job's beam options plus a stirrup of
    // 8 mm and half a bar of 16 mm
    const opcVigas_t *ov = obra->datosRes.opcVigas;
    c.recubrimiento = ov != NULL && ov->recubrimiento[1] > 0. ? ov->recubrimiento[1] / 100. + 0.016 : 0.04;
    c.numGrupos = (uint16_t)(obra->numGrupos + 1);
    std::vector<double> cotas(obra->numPlantas + 1);
    std::vector<uint16_t> grupos(obra->numPlantas + 1);
    for (uint16_t p = 0; p <= obra->numPlantas; p++) {
        cotas[p] = obra_cota_planta(obra, p);
        grupos[p] = obra_grupo_de_planta(obra, p);
    }
    c.numNiveles = (uint16_t)cotas.size();
    c.cotas = cotas.data();
    c.grupos = grupos.data();
    c.comprobar = comprobar;
    char *armvigas = fav_nombre_fichero(obra->nombre);
    c.armvigasPrevio = armvigas;
    c.criterio = ov != NULL ? (uint8_t)(ov->crit_numeracion_vigas & 0xFF) : 0;
    c.montaje = ov != NULL ? ov->armadura_montaje : CIERTO;

    // the outputs, one set
    kir_rutas_t r{};
    for (int k : {FPE_BARRAS, FPE_ENTRE_BARRAS, FPE_TRANS_CIMENTACION}) r.pes[k] = salida(paso, fpe_nombre(obra, k));
    r.esfbarDat = salida(paso, opath_fichero_tmp(obra->nombre, "esfbar.dat"));
    r.esfbarInd = salida(paso, opath_fichero_tmp(obra->nombre, "esfbar.ind"));
    r.armvigas = salida(paso, cad_duplica(armvigas));
    r.eav = salida(paso, opath_fichero_obra_res(obra->nombre, ".EAV"));
    char *moserr = opath_fichero_res(obra->nombre, "MOSERR.TXT");
    const char *moserrTmp = salida(paso, cad_duplica(moserr));
    const char *flj = salida(paso, opath_fichero_obra_res(obra->nombre, ".FLJ"));
    const char *laj = salida(paso, opath_fichero_obra_res(obra->nombre, ".LAJ"));
    std::vector<planta_uni_t *> plantas = lee_grupos(paso, obra);
    series_de_barras(obra, plantas, barras, num);
    series_de_barras(obra, plantas, barras + primeraLosa, (int32_t)(todas.size() - primeraLosa));
    const std::vector<kir_sentido_t> sentidos = sentidos_grupos(obra, plantas);
    c.sentidos = sentidos.data();
    c.numSentidos = sentidos.size();
    kir_resumen_t res;
    if (!kir_postprocesa(&c, barras, numTodas, &r, &res)) paso_fracasa(paso, "No se pueden postprocesar las vigas");
    for (uint32_t e : res.sinEsfuerzos) paso_mensaje(paso, "La viga del elemento %lu no tiene esfuerzos", (unsigned long)e);
    for (uint32_t e : res.sinPlanta) paso_mensaje(paso, "La viga del elemento %lu no esta en ninguna planta", (unsigned long)e);
    if (!kir_graba_flj(flj, res.porticos)) paso_fracasa(paso, "No se puede escribir el fichero de flechas");
    std::vector<int32_t> posLaj;
    if (!kir_graba_laj(laj, res.porticos, &posLaj)) paso_fracasa(paso, "No se puede escribir el fichero de resultados de vigas");

    // MOSERR.TXT: the earlier messages, then this run's failing spans
    copia(moserr, moserrTmp);
    if (moe_activo()) {
        FILE *f = lc_fopen(moserrTmp, "r+b", MODULO_FUENTE, __LINE__);
        moe_asigna_fichero(f);
        // the floor program's texts of the beam errors
        char *antes = msg_nombre_catalogo_actual();
        const int16_t idioma = (int16_t)(Internacional.idioma > 0 ? Internacional.idioma : 1);
        msg_selecciona_catalogo(ERRVIG_CATALOGO, idioma);
        for (uint16_t g = 0; g < c.numGrupos; g++) kir_lista_moserr(g, res.errores[g]);
        msg_selecciona_catalogo(antes, idioma);
        if (antes != NULL) cad_libera(antes);
        moe_cierra();
    }
    paso_mensaje(paso, "%ld vanos, %ld insuficientes%s", (long)res.vanos, (long)res.insuficientes,
                 comprobar ? "" : " (redimensionados)");
    if (comprobar && res.nuevos > 0) paso_mensaje(paso, "%ld vanos sin armado guardado: dimensionados", (long)res.nuevos);
    // the beam alignments' data, and the support pieces between their beams
    // into the pieces' envelope file before the outputs are confirmed
    std::vector<kir_entrebarra_t> piezas;
    alineaciones_grupos(paso, obra, plantas, barras, num, &res, posLaj, &piezas);
    // the joist alignments, their node zones after the beams' pieces
    std::vector<uint16_t> sinViguetas;
    viguetas_grupos(paso, obra, viguetas, plantas, &piezas, &sinViguetas);
    int piezasSin = 0;
    if (!kir_graba_entrebarras(r.pes[FPE_ENTRE_BARRAS], r.esfbarDat, r.esfbarInd, barras, piezas, &piezasSin))
        paso_fracasa(paso, "No se pueden escribir los tramos entre barras");
    if (piezasSin > 0) paso_mensaje(paso, "%d tramos entre barras sin esfuerzos", piezasSin);
    paso_confirma(paso);
    // an earlier calculation's joist files of a group that has no joists now
    for (uint16_t g : sinViguetas)
        for (const char *ext : {"ARU", "CAR"}) {
            char fich[16];
            snprintf(fich, sizeof fich, "GR%03u.%s", (unsigned)g, ext);
            char *f = opath_fichero_res(obra->nombre, fich);
            if (vdir_existe_fichero(f)) vdir_borra_fichero(f);
            cad_libera(f);
        }
    // the job's frames, once the results they come from are in place
    std::vector<std::string> rechazos;
    const BOOL porticos = kir_graba_porticos(obra, c.numGrupos, res.porticos, &rechazos);
    for (const std::string &r : rechazos) paso_mensaje(paso, "%s", r.c_str());
    if (!porticos) paso_fracasa(paso, "No se pueden grabar los porticos de la obra");
    paso_mensaje(paso, "%lu porticos", (unsigned long)res.porticos.size());
    graba_grupos(paso, obra, plantas);
    kir_libera_resumen(&res);
    char *inclinadas = fpe_nombre(obra, FPE_BARRAS_INCLINADAS);
    if (vdir_existe_fichero(inclinadas)) vdir_borra_fichero(inclinadas);
    cad_libera(inclinadas);
    cad_libera(moserr);
    cad_libera(armvigas);
    cad_libera(ehp);
    obcmb_libera_coefs_comb(&coefs);
    obcmb_cierra_grupos();
    libera_grupos(plantas);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
