// Tests of the floor-group file writer: golden bytes from the versioned
// writer of the tests, the format choice, the changes a save makes.
#include "escplant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cargas.h"
#include "contorno.h"
#include "prueba_planta.h"
#include "prueba_plnver.h"
#include "rectan2.h"
#include "velkio.h"
#include "momento.h"
#include "obra.h"
#include "obrapath.h"
#include "velkdir.h"
#include "velkstr.h"
#include "progvar.h"
#include "tramada.h"
#include "vigincl.h"

namespace {

// graba() opens this path and then reads usr/VELK/GR001.PLN under the unit's folder; the two
// spellings must stay in step.
const char *const FICHERO = "\\usr\\VELK\\GR001.PLN";

// Tests build a floor in memory, save it with graba() and compare the bytes with those
// plnver_escribe makes from a separate description of the same floor. Most descriptions are filled
// in by hand, so a change in the written layout has to be repeated there.
class Escplant : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        // A value inherited from the environment would change the format of every save, so each
        // test starts with the variable unset.
        unsetenv("FORMATOPLN");
    }
    void TearDown() override
    {
        // The golden test switches this global on. Resetting it here keeps the mode from reaching
        // later tests even if that one stops early.
        vdefEntradaPlanta = FALSO;
        unsetenv("FORMATOPLN");
        PruebaPlanta::TearDown();
    }
    // Saves the floor and returns the file's bytes. The file is closed before it is read, so that
    // buffered output is on disk. Callers that care about the result of the save pass bien; the
    // others compare bytes only.
    std::string graba(planta_uni_t *pl, BOOL *bien = NULL)
    {
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        BOOL b = epl_graba_planta(pl, f);
        if (bien != NULL) *bien = b;
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/GR001.PLN"));
    }
    // Describes the record expected for a column. The centre serves as both position and centre,
    // so this suits only columns where the two coincide, and a missing name becomes an empty one.
    static plnver_pilar_t columna(const bigpilar_t *bp)
    {
        plnver_pilar_t c;
        c.nombre = bp_nombre(bp) != NULL ? bp_nombre(bp) : "";
        c.posicion = {bp->centro.x, bp->centro.y};
        c.dim1 = bp->dimx, c.dim2 = bp->dimy, c.angulo = bp->angulo;
        c.fijacion = 255;
        c.centro = {bp->centro.x, bp->centro.y};
        return c;
    }
    // A shear-wall part record of the floor's column list.
    bigpilar_t *parte(double x, double y)
    {
        // The two sides differ and the angle isn't zero, so swapped or dropped fields would show
        // in the bytes.
        bigpilar_t *bp = pilar(x, y);
        bp->pilarOpantalla = 1;
        bp->dimx = 0.3, bp->dimy = 1.2, bp->angulo = 0.5;
        return bp;
    }
};

TEST_F(Escplant, PlantaVaciaEscribeCabeceraYSeccionesVacias)
{
    planta_uni_t *pl = planta();
    // The terminator put at index 3 cuts the text to ABC, which is what the description expects.
    strcpy(pl->textoTramada, "ABCD" + 0);
    pl->textoTramada[3] = '\0';
    plnver_planta_t d;
    d.nombre = "G";
    d.tramada = "ABC";
    d.refBase = vdefRefBase;
    EXPECT_EQ(graba(pl), plnver_escribe(d, 74));
    // The save leaves the format it used in this global.
    EXPECT_EQ(formFich, 74);
}

// The reference base written: the running base, or the floor's own next
// reference when supports made on the floor took it further on.  The floor
// keeps the text written, the running base stays, and a second save writes
// the same bytes.
TEST_F(Escplant, LaBaseDeReferenciasEsLaMasAvanzada)
{
    struct {
        const char *base, *planta, *escrita;
    } casos[] = {
        {"B2", "B9", "B9"},
        {"B9", "B2", "B9"},
        {"B4", "B4", "B4"},
        {"C0", "B3", "C0"},   // not of one run: the running base
    };
    // The loop overwrites the running base, a global, so its text is kept and restored after the
    // last case.
    const std::string guardada = vdefRefBase;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.base) + " / " + c.planta);
        planta_uni_t *pl = planta();
        snprintf(vdefRefBase, sizeof vdefRefBase, "%s", c.base);
        snprintf(pl->refBaseBrochal, sizeof pl->refBaseBrochal, "%s", c.planta);
        plnver_planta_t d;
        d.nombre = "G";
        d.tramada = "A";
        d.refBase = c.escrita;
        const std::string b = graba(pl);
        EXPECT_EQ(b, plnver_escribe(d, 74));
        EXPECT_STREQ(vdefRefBase, c.base);
        // The floor takes over the written text: with base B9 and floor B2 it ends up with B9. The
        // second save then compares B9 with B9 and gives the same bytes.
        EXPECT_STREQ(pl->refBaseBrochal, c.escrita);
        EXPECT_EQ(graba(pl), b);
    }
    snprintf(vdefRefBase, sizeof vdefRefBase, "%s", guardada.c_str());
}

TEST_F(Escplant, NombreDe31CaracteresLlenaElCampoYUnoMasLargoSeCorta)
{
    planta_uni_t *pl = planta();
    for (const std::string &nombre : {std::string(31, 'n'), std::string(40, 'm')}) {
        free(pl->nombre);
        pl->nombre = strdup(nombre.c_str());
        const std::string b = graba(pl);
        // The name field starts at byte 2, after the two-byte format number, and is 32 bytes long.
        // Both names fill 31 characters and leave the last byte for the terminator, so the 40
        // letters m are cut to 31.
        EXPECT_EQ(b.substr(2, 32), nombre.substr(0, 31) + std::string(1, '\0'));
    }
}

// Golden bytes of a small floor at format 74: shear-wall parts, a trimmer
// support shared by three pieces, a column met twice by one beam, an
// APO_VIGA_D1 / APO_VIGA_D2 pair, three beams (one labelled), each load.
TEST_F(Escplant, PlantaPequenyaDaLosBytesDeLasTablas)
{
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = parte(0, 0), *c2 = parte(6, 0);
    // This support ends the first piece of v1 and starts both the second piece of v1 and v2, so it
    // has to be written once with three pieces.
    apoyo_t *s = apoyo(APO_VIGA, 3, 0);
    ap_asigna_referencia("B1", s);
    apoyo_t *libre = apoyo(APO_NADA, 3, 4);
    viga_t *v1 = viga(VPLANA, 0.3, {c1, s, c2});
    viga_t *v2 = viga(VPLANA, 0.25, {s, libre});
    apoyo_t *b = apoyo(APO_VIGA, 0, 5);
    viga_t *v3 = viga(VT_CANTOF, 0.4, {c1, b, c2}, 0.5);
    // Moving the start of the second piece from (0, 5) to (0.1, 5) splits the shared support into
    // the pair that the description lists as types 4 and 5.
    desplaza(v3->trozos_viga[1], 0, 0.1, 5);
    v2->rotuloTexto = strdup("V-101");
    v2->rotuloAuto = 0, v2->rotuloLado = 1, v2->rotuloDx = 0.5f, v2->rotuloDy = -0.25f;
    v1->coefEmpotramiento[0] = 9000, v1->flechaSCU = 7, v1->estado = VTOCADA;
    l_insertar_cola(car_crea(p_crea(1, 1), 2.5, 2), pl->cargasp);
    l_insertar_cola(carl_crea(p_crea(0, 1), p_crea(4, 1), 3.5, 1), pl->cargasl);
    lista_t *ext = l_crear();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) l_insertar_cola(p_crea(x, y), ext);
    lista_t *guardados = l_crear();
    l_insertar_cola(p_crea(0.5, 0.5), guardados);
    // The load is built around both point lists, so the test doesn't free them.
    contorno_carga_t *co = co_crea(co_crea_recinto(ext), rt_crea(p_crea(0, 0), p_crea(1, 1), 0.5), guardados);
    l_insertar_cola(car_crea(co, 4.5, 3), pl->cargass);
    // Two panels, an opening and each closing section.
    trozo_viga_t *p10 = v1->trozos_viga[0], *p11 = v1->trozos_viga[1], *p20 = v2->trozos_viga[0];
    // Piece p11 borders both panels, with the slab on its left side and the one-way panel on its
    // right.
    panyo_t *losa = panyo(PANYO_LOSA, {{p10, LADO_TRV_IZQ}, {p11, LADO_TRV_IZQ}});
    panyo_t *unidir = panyo(PANYO_UNIDIR, {{p11, LADO_TRV_DER}, {p20, LADO_TRV_IZQ}});
    panyo(PANYO_HUECO, {{v3->trozos_viga[0], LADO_TRV_IZQ}, {v3->trozos_viga[1], LADO_TRV_IZQ}});
    // The pointer field carries the plain number 12 here, not an address; the file stores it as
    // the slab's id.
    losa->alineaciones_viguetas = (void *)(uintptr_t)12;
    losa->num_recs = 1;
    losa->rec_panyo = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    losa->rec_panyo[0] = l_crear();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {3.0, 3.0}}) l_insertar_cola(p_crea(x, y), losa->rec_panyo[0]);
    // In memory the spacing is in hundredths: 70 is written as 0.70.
    unidir->entre = 70;
    strcpy(unidir->nombre_forjado, "T25");
    unidir->num_momentos = 1;
    unidir->momentos = mem_calloc(1, sizeof(momento_m_t *));
    ((momento_m_t **)unidir->momentos)[0] = mom_crea(5, 1, 0);
    // This id refers to the entry TR added below with the same number 1. The file gets the entry's
    // name, not its id.
    unidir->idTramada = 1;
    pl->tramadas = arr_Crear(0, elem_PUNTERO, 0);
    tram_anyade("TR", 1, pl->tramadas);
    pl_asigna_baseRotulosAlineaciones("ALN", pl);
    pl->alivigas = arr_Crear(0, elem_PUNTERO, 0);
    aliviga_t *ali = alvi_crea(CIERTO);
    // Positions are beam numbers counted from 1, so the alignment consists of v1 and v3.
    alvi_anyade_posicion(1, ali, CIERTO);
    alvi_anyade_posicion(3, ali, CIERTO);
    ali->nudo_inicial = 1;
    alvi_asigna_datos_viga(0, 0, NULL, NULL, ali);   // calculated data of zeros
    // The ends are set to zero to match the description, which leaves them at their defaults.
    ali->origen = ali->extremo = ali->origen_ext = ali->extremo_ext = punto_t{0, 0};
    arr_AnyadirPuntero(pl->alivigas, ali);
    linea_igualacion_t *li = prueba_linea_igualacion();
    li->posicion = 2, li->origen = punto_t{0, 1}, li->extremo = punto_t{3, 1}, li->long_org = 7, li->long_ext = 8;
    arr_AnyadirPuntero(pl->array_lineas_igualacion, li);
    alineacion_alveoplaca_t *hc = prueba_alineacion_alveoplaca(41);
    arr_AnyadirPuntero(pl->array_alineaciones_alveoplacas, hc);
    refuerzo_arm_forjado_t *rf = prueba_refuerzo();
    ((ref_barras_t *)rf->refuerzo)->datos.indDiam = 9;
    arr_AnyadirPuntero(pl->refuerzosArmForjado, rf);
    lista_t *delAbaco = l_crear(), *esquinas = l_crear();
    l_insertar_cola(losa, delAbaco);
    l_insertar_cola(p_crea(0.5, 1.5), esquinas);
    l_insertar_cola(p_crea(2.5, 3.5), esquinas);
    ab_crea(0, 1.5, 2.5, delAbaco, esquinas, 0.0, 1.0, pl);
    // The two lists were only arguments. The first is destroyed without its data because the slab
    // belongs to the floor; the second is destroyed together with its corner points.
    l_destruir(delAbaco);
    l_destruir_con_datos((l_destructor_t)p_libera, esquinas);
    viga_t ajena{};
    pl->apoyosInc = arr_Crear(0, elem_PUNTERO, 0);
    // One support stands on a column and has no position along it; the other lies on a beam at
    // position 5000. Each keeps a one-element array with beam number 4.
    for (int k = 0; k < 2; k++) {
        apoyo_incl_t *api = (apoyo_incl_t *)mem_calloc(1, sizeof(apoyo_incl_t));
        api->idAPI = (uint16_t)(k + 1);
        api->numVigas = 1;
        api->vigas = (int16_t *)mem_malloc(sizeof(int16_t));
        api->vigas[0] = 4;
        api->tipo = k == 0 ? API_PILAR : API_VIGA;
        api->punto = k == 0 ? punto_t{6, 0} : punto_t{3, 2};
        api->elemento = k == 0 ? (void *)c2 : (void *)&ajena;   // a beam not in the floor: number 0
        api->posicion = k == 0 ? API_SIN_POSICION : 5000;
        arr_AnyadirPuntero(pl->apoyosInc, api);
    }
    vdefEntradaPlanta = CIERTO;   // the beam alignments are written

    // What the tables say.
    plnver_planta_t d;
    d.nombre = "G";
    d.vacia = 0;
    d.tramada = "A";
    d.refBase = vdefRefBase;
    d.pilares = {columna(c1), columna(c2)};
    // The meaning of n depends on the type: for a column it is the index in the column list,
    // counted from 0, and for type 5 it is the record number, counted from 1, of the support it is
    // paired with.
    auto apo = [](uint8_t tipo, double x, double y, int16_t n, std::string ref, int16_t trozos) {
        plnver_apoyo_t a;
        a.tipo = tipo, a.punto = {x, y}, a.n = n, a.referencia = ref, a.trozos = trozos;
        return a;
    };
    // Piece ends in beam order: v1 (c1 s)(s c2), v2 (s libre), v3 (c1 b)(D2 c2).
    d.apoyos = {apo(1, 0, 0, 0, "", 0),  apo(2, 3, 0, 3, "B1", 3), apo(1, 6, 0, 1, "", 0),
                apo(3, 3, 4, 1, "", 1),  apo(1, 0, 0, 0, "", 0),   apo(4, 0, 5, 1, "", 2),
                apo(5, 0.1, 5, 6, "", 0), apo(1, 6, 0, 1, "", 0)};
    // The reference point and mark are read back from the supports, so this checks that they are
    // written, not how they are worked out. The indices count from 0, so 1, 3 and 5 are records 2,
    // 4 and 6.
    for (auto [i, ap] : {std::pair{1, s}, {3, libre}, {5, b}}) {
        d.apoyos[i].puntoRef = {ap_punto_referencia(ap)->x, ap_punto_referencia(ap)->y};
        d.apoyos[i].marca = ap_marca_referencia(ap);
    }
    // Places: 1-based positions in the support's piece list.
    auto lugar = [](trozo_viga_t *t, apoyo_t *ap) -> int16_t {
        // Returns 0 when the support has no piece list or the piece isn't in it, so 0 can't be
        // mistaken for a real place.
        const lista_t *l = ap_trozos(ap);
        int i = 0;
        for (nodo_lista_t *n = l ? l_primero(l) : NULL; n; n = l_siguiente(n, l)) {
            i++;
            if (l_dato(n) == t) return (int16_t)i;
        }
        return 0;
    };
    trozo_viga_t *t10 = v1->trozos_viga[0], *t11 = v1->trozos_viga[1], *t20 = v2->trozos_viga[0];
    trozo_viga_t *t30 = v3->trozos_viga[0], *t31 = v3->trozos_viga[1];
    // Fills in what an untouched beam writes: 10000 in both end coefficients and 255 in the
    // automatic label byte. The width goes in twice, as the beam's own and as the first section
    // dimension.
    auto vig = [](double ancho, std::vector<plnver_trozo_t> t, int tipo) {
        plnver_viga_t v;
        v.ancho = ancho, v.trozos = t, v.sec.tipo = (uint16_t)tipo, v.sec.d[0] = ancho;
        v.rotuloAuto = 255;
        v.coef[0] = v.coef[1] = 10000;
        return v;
    };
    // A piece is given as start record, place there, end record, place there. Records count from 1
    // in the list above: the first piece of v1 goes from record 1 (c1) to record 2 (s), and the
    // second from 2 to 3 (c2).
    d.vigas = {vig(0.3, {{1, 0, 2, lugar(t10, s), 0}, {2, lugar(t11, s), 3, 0, 0}}, VPLANA),
               vig(0.25, {{2, lugar(t20, s), 4, lugar(t20, libre), 0}}, VPLANA),
               vig(0.4, {{5, 0, 6, lugar(t30, b), 0}, {7, lugar(t31, t31->apOrg), 8, 0, 0}}, VT_CANTOF)};
    EXPECT_EQ(lugar(t11, s) + lugar(t10, s) + lugar(t20, s), 6);   // each once in the shared support
    d.vigas[2].sec.d[1] = 0.5;
    d.vigas[0].coef[0] = 9000, d.vigas[0].flechaSCU = 7, d.vigas[0].estado = VTOCADA;
    d.vigas[1].rotulo = "V-101", d.vigas[1].rotuloAuto = 0, d.vigas[1].rotuloLado = 1;
    d.vigas[1].rotuloDx = 0.5f, d.vigas[1].rotuloDy = -0.25f;
    d.cargasp = {{{1, 1}, 2.5, 2}};
    d.cargasl = {{{0, 1}, {4, 1}, 3.5, 1}};
    plnver_cargas_t cs;
    cs.exterior = {{0, 0}, {1, 0}, {1, 1}};
    cs.valor = 4.5, cs.hipotesis = 3;
    // The strip and the stored points are taken from the load as co_crea left it, so the
    // comparison doesn't depend on whether it kept or changed them.
    if (co->rt != NULL) cs.rt1 = {co->rt->p1->x, co->rt->p1->y}, cs.rt2 = {co->rt->p2->x, co->rt->p2->y}, cs.rtAncho = co->rt->ancho;
    if (co->puntos != NULL)
        for (nodo_lista_t *n = l_primero(co->puntos); n; n = l_siguiente(n, co->puntos))
            cs.puntos.push_back({((punto_t *)l_dato(n))->x, ((punto_t *)l_dato(n))->y});
    d.cargass = {cs};
    plnver_panyo_t pl1, pl2, hueco;
    // Panel pieces mix two ways of counting: the beam from 1 and the piece within it from 0. So
    // {1, 1} is the second piece of v1, and {2, 0} the first piece of v2.
    pl1.tipo = PANYO_LOSA, pl1.alto = 0.3, pl1.trozos = {{1, 0, LADO_TRV_IZQ}, {1, 1, LADO_TRV_IZQ}}, pl1.idLosa = 12;
    pl1.contornos = {{{0, 0}, {3, 0}, {3, 3}}};
    pl2.tipo = PANYO_UNIDIR, pl2.alto = 0.3, pl2.entre = 0.70, pl2.nombre = "T25", pl2.tramada = "TR";
    pl2.trozos = {{1, 1, LADO_TRV_DER}, {2, 0, LADO_TRV_IZQ}}, pl2.momentos = {{5, 1, 0}};
    hueco.tipo = PANYO_HUECO, hueco.alto = 0.3, hueco.trozos = {{3, 0, LADO_TRV_IZQ}, {3, 1, LADO_TRV_IZQ}};
    // Per-kind blocks: an undefined base reinforcement (version 1, four
    // pairs of -1), the one-way version 1 and minimum moments checked
    // against the job's (version 1, kind 1).
    plnver_bytes_t k1, k2;
    k1.u16(1);
    for (int i = 0; i < 8; i++) k1.u16(0xFFFF);
    k2.u16(1), k2.u16(1), k2.u16(1);
    pl1.datosTipo = k1.b, pl2.datosTipo = k2.b;
    d.panyos = {pl1, pl2, hueco};
    plnver_abaco_t abaco;
    // The panel number counts from 1, so 1 is the slab, while the column number 0 is the first
    // argument given to ab_crea.
    abaco.pilar = 0, abaco.x = 1.5f, abaco.y = 2.5f, abaco.panyos = {1};
    d.abacos = {abaco};
    d.conBase = true, d.baseAlineaciones = "ALN";
    plnver_zona_t zona;
    zona.diametro = 9;
    d.refuerzos = {plnver_zona(zona, 1)};
    d.lineasIgualacion = {{2, {0, 1}, {3, 1}, 7, 8}};
    d.alveoplacas = {41};
    d.conAlineaciones = true;
    plnver_aliviga_t al;
    al.vigas = {{1, 0}, {3, 0}}, al.h = 1, al.detalle = true, al.tramosDetalle = 0;
    al.o[1] = 1;   // a new alignment is labelled automatically
    d.alineaciones = {al};
    plnver_api_t i1, i2;
    // Column c2 is written as index 1, counted from 0. A beam is numbered from 1, which leaves 0
    // free for one that isn't in the floor. The value for no position goes out as 0x7FFF.
    i1.id = 1, i1.vigas = {4}, i1.tipo = 1, i1.punto = {6, 0}, i1.elemento = 1, i1.posicion = 0x7FFF;
    i2.id = 2, i2.vigas = {4}, i2.tipo = 2, i2.punto = {3, 2}, i2.elemento = 0, i2.posicion = 5000;
    d.apoyosInc = {i1, i2};

    BOOL bien = FALSO;
    // With a job open, the floor types the group uses go to its list of used types.
    vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
    // Only the OBRAS folder is made here; the save has to produce the list inside CASA.DAT.
    std::filesystem::create_directories(unidad.en("OBRAS"));
    const std::string bytes = graba(pl, &bien);
    EXPECT_TRUE(bien);
    EXPECT_EQ(bytes, plnver_escribe(d, 74));
    // named like the job, as the job's file lists name it
    std::string grupos(220, '0');
    grupos[pl->nGrupo] = '1';
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/CASA.DAT/CASA.LTF")), "2\n1\nT25      " + grupos + "<\n0\n");
    // The job name is a global and this copy belongs to the test, so it is freed and cleared. The
    // saves that follow run without an open job.
    cad_libera(vdefObra.nombre);
    vdefObra.nombre = NULL;
    // A save changes what it writes in memory: the next one gives the same bytes.
    EXPECT_EQ(graba(pl), bytes);
    INVARIANTES_PLANTA(pl);
    // Saved in the reinforcement-results mode: no beam alignments.
    vdefEntradaPlanta = FALSO;
    d.conAlineaciones = false;
    EXPECT_EQ(graba(pl), plnver_escribe(d, 74));
}

TEST_F(Escplant, SoloVigasDePantallaYHuecosDanPlantaVacia)
{
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = parte(0, 0), *c2 = parte(2, 0);
    viga(VPIL_PANTALLA, 0.3, {c1, c2});
    const std::string b = graba(pl);
    // Bytes 34 and 35 follow the two-byte format number and the 32-byte name. They hold a 16-bit
    // number, low byte first: -1 for an empty floor.
    EXPECT_EQ((int16_t)((uint8_t)b[34] | (uint8_t)b[35] << 8), -1);
    // One ordinary beam between the same columns is enough for the floor to count as not empty,
    // and the number becomes 0.
    viga(VPLANA, 0.3, {c1, c2});
    const std::string c = graba(pl);
    EXPECT_EQ((int16_t)((uint8_t)c[34] | (uint8_t)c[35] << 8), 0);
}

TEST_F(Escplant, FormatoElegidoPorFORMATOPLN)
{
    // Each row gives the variable's value, the format written and the number of warnings. 58 and
    // 75 lie just outside 59 to 74, so they warn and fall back to 74. 61 turns into 60 without a
    // warning.
    struct caso {
        const char *valor;
        int formato;
        int avisos;
    } casos[] = {{NULL, 74, 0}, {"58", 74, 1}, {"75", 74, 1}, {"61", 60, 0}, {"59", 59, 0}, {"74", 74, 0}};
    // Every value from 59 to 74 is accepted as it is except 61, which becomes 60 on a floor
    // without wall beams.
    for (int f = 59; f <= 74; f++) {
        planta_uni_t *pl = planta();
        setenv("FORMATOPLN", std::to_string(f).c_str(), 1);
        EXPECT_EQ(epl_formato_a_grabar(pl), f == 61 ? 60 : f) << f;
    }
    for (const caso &c : casos) {
        planta_uni_t *pl = planta();
        // The loop above leaves the variable at 74, so the unset case has to remove it explicitly
        // to test the default.
        if (c.valor) setenv("FORMATOPLN", c.valor, 1);
        else unsetenv("FORMATOPLN");
        std::string b;
        auto cajas = prueba_informes([&] { b = graba(pl); });
        EXPECT_EQ(cajas.size(), (size_t)c.avisos) << (c.valor ? c.valor : "unset");
        if (c.avisos) {
            EXPECT_THAT(cajas[0], testing::HasSubstr(std::string("FORMATOPLN (") + c.valor + ") INCORRECTO"));
        }
        // The format number is the first two bytes of the file, low byte first.
        EXPECT_EQ((uint8_t)b[0] | (uint8_t)b[1] << 8, c.formato);
        plnver_planta_t d;
        d.nombre = "G", d.tramada = "A", d.refBase = vdefRefBase;
        EXPECT_EQ(b, plnver_escribe(d, c.formato)) << c.formato;
    }
    // 61 stays with a wall beam.
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = parte(0, 0), *c2 = parte(2, 0);
    datosSeccionViga s;
    // The section is an uninitialised local, so it gets its general defaults before the wall setup
    // is applied to it.
    vsec_inicia(&s);
    vsec_inicia_muro(&s, 1);
    viga(s, {c1, c2});
    setenv("FORMATOPLN", "61", 1);
    EXPECT_EQ(epl_formato_a_grabar(pl), 61);
}

// Before 64 a beam's outline points and a panel's reference point and
// contour points are two 4-byte floats each.
TEST_F(Escplant, FormatoAnteriorA64GrabaContornosYPuntosDePanyosEnFloats)
{
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = parte(0, 0), *c2 = parte(2, 0);
    viga_t *v = viga(VPLANA, 0.3, {c1, c2});
    v->num_puntos_org = 1;
    v->puntos_org = (punto_t *)mem_malloc(sizeof(punto_t));
    // 1.5 and 2.25 are exact as floats. The panel's values, such as 1.1 and 0.1, are not, so there
    // a float and a double differ in value as well as in size.
    v->puntos_org[0] = punto_t{1.5, 2.25};
    panyo_t *losa = panyo(PANYO_LOSA, {{v->trozos_viga[0], LADO_TRV_IZQ}});
    losa->entre = 1;   // the solid-slab code 0.01 of the spacing
    losa->punto = punto_t{1.1, 2.3};
    losa->num_recs = 1;
    losa->rec_panyo = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    losa->rec_panyo[0] = l_crear();
    for (auto [x, y] : {std::pair{0.1, 0.2}, {3.3, 0.2}, {3.3, 2.7}}) l_insertar_cola(p_crea(x, y), losa->rec_panyo[0]);
    // 59 and 63 use the float layout; 64 is the first format with the wider one, so the change is
    // checked from both sides.
    for (int f : {59, 63, 64}) {
        setenv("FORMATOPLN", std::to_string(f).c_str(), 1);
        plnver_planta_t d;
        d.nombre = "G", d.tramada = "A", d.refBase = vdefRefBase, d.vacia = 0;
        d.pilares = {columna(c1), columna(c2)};
        plnver_apoyo_t a1, a2;
        a1.tipo = a2.tipo = 1;
        // The second support refers to the column with index 1, c2, at x = 2.
        a2.punto = {2, 0}, a2.n = 1;
        d.apoyos = {a1, a2};
        plnver_viga_t pv;
        pv.ancho = 0.3, pv.trozos = {{1, 0, 2, 0, 0}}, pv.sec.tipo = VPLANA, pv.sec.d[0] = 0.3, pv.rotuloAuto = 255;
        pv.coef[0] = pv.coef[1] = 10000;
        pv.puntosOrg = {{1.5, 2.25}};
        d.vigas = {pv};
        plnver_panyo_t pp;
        pp.tipo = PANYO_LOSA, pp.entre = 0.01, pp.alto = 0.3, pp.punto = {1.1, 2.3};
        pp.trozos = {{1, 0, LADO_TRV_IZQ}};
        pp.contornos = {{{0.1, 0.2}, {3.3, 0.2}, {3.3, 2.7}}};
        d.panyos = {pp};
        // Reports raised during these saves are not under test here; only the bytes are.
        ignora_informes();
        EXPECT_EQ(graba(pl), plnver_escribe(d, f)) << f;
    }
}

TEST_F(Escplant, EnlacesFueraDeLaPlantaHacenFallarLaGrabacion)
{
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = parte(0, 0);
    // This column is never added to the floor's list, so a support that points to it has no index
    // that could be written.
    bigpilar_t ajeno{};
    ajeno.pilarOpantalla = 1;
    viga_t *v = viga(VPLANA, 0.3, {c1, apoyo(APO_NADA, 1, 0)});
    apoyo_t *ap = ap_crea(APO_PILAR, p_crea(5, 5), &ajeno);
    // The original start support is kept so that it can go back before the foreign one is freed;
    // otherwise the piece would point to freed memory at teardown.
    apoyo_t *viejo = v->trozos_viga[0]->apOrg;
    v->trozos_viga[0]->apOrg = ap;
    // Starting from CIERTO means that the false seen below can only come from the save.
    BOOL bien = CIERTO;
    auto cajas = prueba_informes([&] { graba(pl, &bien); });
    EXPECT_FALSE(bien);
    // The test stops here if nothing was reported, because back() on an empty vector is undefined.
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas.back(), testing::HasSubstr("pilar fuera"));
    v->trozos_viga[0]->apOrg = viejo;
    ap_libera(ap);
}

TEST_F(Escplant, PanyoConUnaVigaFueraDeLaListaHaceFallarLaGrabacion)
{
    planta_uni_t *pl = planta();
    apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, 4, 0);
    viga_t *v = viga(VPLANA, 0.3, {a, b});
    viga_t *w = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 3), apoyo(APO_NADA, 4, 3)});
    panyo(PANYO_LOSA, {{v->trozos_viga[0], LADO_TRV_IZQ}, {w->trozos_viga[0], LADO_TRV_DER}});
    // The beam leaves the list only after the panel has been built on it. The object stays alive
    // and the panel still refers to its piece, which is the broken link the save must detect.
    nodo_lista_t *n = l_buscar(l_condicion_igual, w, pl->vigas);
    l_extraer(n, pl->vigas);
    BOOL bien = CIERTO;
    auto cajas = prueba_informes([&] { graba(pl, &bien); });
    EXPECT_FALSE(bien);
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas.back(), testing::HasSubstr("fuera de la lista de vigas"));
    // The beam returns to the list so that the floor is whole again for teardown. It was the last
    // one added, so the tail is its old place.
    l_insertar_cola(w, pl->vigas);
}

}   // namespace
