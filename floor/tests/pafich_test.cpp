// Tests of the slab panels in the floor-group file: one panel of every kind
// at the current format against the record's layout, read back and written
// again; the old formats' conversions; a damaged per-kind block.
#include "pafich.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bidir.h"
#include "escplant.h"
#include "leeplant.h"
#include "momento.h"
#include "progreso.h"
#include "progvar.h"
#include "caseton.h"
#include "prueba_planta.h"
#include "prueba_plnver.h"
#include "tramada.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

const char *const FICHERO = "\\usr\\VELK\\GR001.PLN";

void slot_abacos(array_t *, planta_uni_t *) {}
void slot_panyo(void *) {}
lista_t *slot_vigas(array_t *, array_t *, array_t *, array_t *, array_t *, lista_t *, lista_t *, planta_uni_t *)
{
    return NULL;
}
void slot_dentro(lista_t *, lista_t *, planta_uni_t *) {}

class Pafich : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        unsetenv("FORMATOPLN");
        vdefLectPlanta = 0;
        snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
        progEje = PUNIDIR;
        vdefEntradaPlanta = CIERTO;
        lpl_registra_funciones_cambios_lectura_planta(slot_abacos, slot_panyo, slot_vigas, slot_dentro);
        caseton_c80();
    }
    // The library's dome C80 the waffles below are on, as they store it:
    // grid 0.80 x 0.82, ribs 0.12 x 0.15, 0.35 deep, code 6 (a read waffle
    // takes its dome's values).
    static void caseton_c80()
    {
        caseton_t *cas = cas_crea();
        cas_asigna_nombre("C80", cas);
        cas_asigna_igual_xy(0, cas);
        cas_asigna_num_piezas(6, cas);
        cas_asigna_canto(0.35, cas);
        cas_asigna_capa_compresion(0.05, cas);
        cas_asigna_entreeje(0.80, 'x', cas);
        cas_asigna_entreeje(0.82, 'y', cas);
        cas_asigna_ancho_nervio(0.12, 'x', cas);
        cas_asigna_ancho_nervio(0.15, 'y', cas);
        double macizo = 0, minimo = 0;
        cas_pesos(cas, &macizo, &minimo);
        cas_asigna_volumen(minimo / 2.5, cas);
        vdir_crea_directorios_de_fichero(CAS_BIBLIOTECA "C80.CAS");
        EXPECT_TRUE(cas_graba_fichero(cas, NULL, CIERTO));
        cas_libera(cas);
    }
    void TearDown() override
    {
        for (planta_uni_t *p : leidas_) pl_borra(p);
        lpl_hay_cambios_en_lectura();
        if (lpl_funciones_registradas()) lpl_libera_funciones_cambios_lectura_planta();
        progEje = 0;
        vdefEntradaPlanta = FALSO;
        PruebaPlanta::TearDown();
    }
    std::string graba(planta_uni_t *pl)
    {
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        EXPECT_TRUE(epl_graba_planta(pl, f));
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/GR001.PLN"));
    }
    planta_uni_t *lee(const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/GR001.PLN"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        int16_t rehacer = 0;
        lista_t *porRehacer = NULL;
        planta_uni_t *pl = lpl_lee_planta(NULL, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer, NULL,
                                          NULL, &progreso_);
        lc_fclose(f);
        if (porRehacer != NULL) l_destruir(porRehacer);
        if (pl != NULL) leidas_.push_back(pl);
        return pl;
    }
    static std::vector<panyo_t *> panyos(planta_uni_t *pl)
    {
        std::vector<panyo_t *> v;
        for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) v.push_back((panyo_t *)l_dato(n));
        return v;
    }
    std::vector<planta_uni_t *> leidas_;
    progreso_t progreso_{};
};

// A chain of n beams of one piece each (beam k from support k to k + 1) and
// panel k beside the pieces of beams k + 1 and k + 2: every piece bounds at
// most two panels.
plnver_planta_t cadena(int n)
{
    plnver_planta_t d;
    d.nombre = "P";
    d.vacia = 0;
    for (int k = 0; k <= n; k++) {
        plnver_apoyo_t a;
        a.tipo = 2, a.punto = {(double)k, 0.0}, a.n = 1, a.trozos = (int16_t)(k == 0 || k == n ? 1 : 2);
        d.apoyos.push_back(a);
    }
    for (int k = 0; k < n; k++) {
        plnver_viga_t v;
        v.ancho = 0.3, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3;
        v.trozos = {{(int16_t)(k + 1), (int16_t)(k == 0 ? 1 : 2), (int16_t)(k + 2), 1, 0}};
        v.tipoAntiguo = std::string(9, '\0');   // up to 51: a plain beam type
        v.rotuloAuto = 255;
        v.coef[0] = v.coef[1] = 10000;
        d.vigas.push_back(v);
    }
    d.refBase = "B0";
    d.conAlineaciones = true;   // saved in the floor-entry mode
    return d;
}

plnver_panyo_t panyo_en(int k, uint16_t tipo)
{
    plnver_panyo_t p;
    p.tipo = tipo;
    p.alto = 0.30;
    p.trozos = {{(int16_t)(k + 1), 0, 1}, {(int16_t)(k + 2), 0, 2}};
    p.contornos = {{{0, 0}, {1, 0}, {1, 1}}};
    return p;
}

std::string bloque_bidir(int base)
{
    plnver_bytes_t b;
    b.u16(1);
    for (int i = 0; i < 4; i++) b.u16(base + 10 * i), b.u16(i + 1);
    return b.b;
}

// One panel of each kind, every field of the record given a value of its
// own, as the record's layout puts it at format 74.
plnver_planta_t siete_panyos(void)
{
    plnver_planta_t d = cadena(8);
    plnver_panyo_t h = panyo_en(0, PANYO_HUECO);
    h.angulo = 0.25;

    plnver_panyo_t u = panyo_en(1, PANYO_UNIDIR);
    u.entre = 0.70, u.ancho = 0.12, u.nombre = "T25", u.punto = {1.5, 2.5}, u.angulo = 1.0;
    u.alineaciones = {0.25, 0.5};
    plnver_vigueta_t vt;
    vt.ext = {2, 0}, vt.longOrg = 0.1f, vt.longExt = 0.15f, vt.valor[0] = 7, vt.valor[1] = 8, vt.valor[2] = 9, vt.id = '2';
    u.viguetas = {vt};
    u.momentos = {{5, 1, 0}, {-3, 4, 1}};
    u.a = 21, u.entrega = 7, u.b = 300, u.c = -400, u.d = 3, u.e[0] = -15, u.e[1] = 2, u.e[2] = 4, u.f = 80;
    u.error = 2, u.g = 124, u.cim = 1, u.cimD[0] = 0.5;
    {
        // one-way version 1; minimum moments version 1, kind 2 and its four spans
        plnver_bytes_t b;
        b.u16(1), b.u16(1), b.u16(2);
        for (int i = 0; i < 4; i++) b.u16(i & 1), b.u16(10 + i), b.u16(20 + i), b.u16(30 + i);
        u.datosTipo = b.b;
    }

    plnver_panyo_t l = panyo_en(2, PANYO_LOSA);
    l.entre = 0.01, l.ancho = 0.05, l.alto = 0.25, l.punto = {3, 1}, l.idLosa = 12, l.losa[0] = 250, l.losa[1] = -750;
    l.entrega = 11, l.datosTipo = bloque_bidir(150);

    plnver_panyo_t w = panyo_en(3, PANYO_RETICULAR);
    w.entre = 0.03, w.ancho = 0.02, w.alto = 0.35, w.nombre = "C80", w.idLosa = 13;
    w.reticula[0] = 800, w.reticula[1] = 820, w.reticula[2] = 120, w.reticula[3] = 150;
    w.nervios[0] = 80, w.nervios[1] = 82, w.nervios[2] = 1;   // spacing bytes: the grid / 10, contour pending
    w.casetones[0] = 12, w.casetones[1] = 15, w.casetones[2] = 6;   // width bytes, dome code
    w.datosTipo = bloque_bidir(2);

    plnver_panyo_t a = panyo_en(4, PANYO_ABACO);
    a.entre = 0.02, a.alto = 0.45, a.nombre = "C80", a.idLosa = 14, a.reticular = 4;
    a.reticula[0] = 800, a.reticula[1] = 820, a.reticula[2] = 120, a.reticula[3] = 150;
    a.nervios[0] = 80, a.nervios[1] = 82, a.casetones[0] = 12, a.casetones[1] = 15;
    a.datosTipo = bloque_bidir(3);

    plnver_panyo_t alv = panyo_en(5, PANYO_ALVEOPLACA);
    alv.entre = 0.0, alv.alto = 0.25, alv.nombre = "AP20";
    {
        plnver_alveoplaca_t b;
        b.canto = 25;
        b.piezas.resize(1);
        b.piezas[0].o = {0, 0.6}, b.piezas[0].e = {5, 0.6}, b.piezas[0].indice = 0;
        b.bordes = {{{0, 0}, {5, 0}, {5, 0}, {5, 1.2}}};
        alv.datosTipo = plnver_bloque_alveoplaca(b, 11);
    }

    plnver_panyo_t t = panyo_en(6, PANYO_LOSA_CIMENTACION);
    t.entre = 0.01, t.ancho = 0.02, t.alto = 0.60, t.idLosa = 15, t.terreno[0] = 2.5, t.terreno[1] = 12000;
    t.datosTipo = bloque_bidir(100);

    d.panyos = {h, u, l, w, a, alv, t};
    return d;
}

TEST_F(Pafich, CadaTipoDePanyoSeLeeYSeGrabaComoDiceSuRegistro)
{
    const std::string bytes = plnver_escribe(siete_panyos(), 74);
    planta_uni_t *pl = lee(bytes);
    ASSERT_NE(pl, nullptr);
    INVARIANTES_PLANTA(pl);
    std::vector<panyo_t *> p = panyos(pl);
    ASSERT_EQ(p.size(), 7u);
    for (int k = 0; k < 7; k++) EXPECT_EQ(pa_tipo_panyo(p[(size_t)k]), k + 1);
    panyo_t *h = p[0], *u = p[1], *l = p[2], *w = p[3], *a = p[4], *alv = p[5], *t = p[6];
    EXPECT_DOUBLE_EQ(h->angulo, 0.25);
    EXPECT_EQ(h->datos_tipo_panyo, nullptr);
    // One-way: its floor type, offsets, joists, moments and settings.
    EXPECT_EQ(u->entre, 70);
    EXPECT_EQ(u->ancho, 12);
    EXPECT_STREQ(u->nombre_forjado, "T25");
    EXPECT_DOUBLE_EQ(u->punto.y, 2.5);
    EXPECT_EQ(l_longitud(pa_alineaciones_viguetas(u)), 2u);
    ASSERT_EQ(l_longitud(u->viguetas), 1u);
    const vigueta_t *vt = (const vigueta_t *)l_cabeza(u->viguetas);
    EXPECT_EQ(vt->vt_id, '2');
    EXPECT_EQ(vt->valor[2], 9);
    ASSERT_EQ(u->num_momentos, 2);
    EXPECT_EQ(mom_vigueta(((momento_m_t **)u->momentos)[1]), 4);
    EXPECT_EQ(u->parte, 21);
    EXPECT_EQ(u->entrVta, 7);
    EXPECT_EQ(u->pos_texto[0], 300);
    EXPECT_EQ(u->pos_texto[1], -400);
    EXPECT_EQ(u->grupo, 3);
    EXPECT_EQ(u->desnivel, -15);
    EXPECT_EQ(u->desnivel_2[0], 2);
    EXPECT_EQ(u->desnivel_2[1], 4);
    EXPECT_EQ(u->coefEmpotramiento, 80);
    EXPECT_EQ(u->marca_error, 2);
    EXPECT_EQ(u->valor_124, 124);
    EXPECT_EQ(u->reservado_byte, 1);
    EXPECT_DOUBLE_EQ(u->reservado_d[0], 0.5);
    const momentos_minimos_t *mm = pa_datos_unidir(u);
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->comprobacion, MMIN_COMPROBAR_CON_VALORES);
    ASSERT_NE(mm->tramos_mom_min, nullptr);
    EXPECT_EQ(mm->tramos_mom_min[3].positivo, 33);
    // Solid slab: slab id, solid-slab point, base reinforcement.
    EXPECT_EQ(pa_lo_id_losa(l), 12);
    EXPECT_EQ((uint32_t)(uintptr_t)l->momentos, ((uint32_t)(uint16_t)-750 << 16) | 250u);
    EXPECT_EQ(l->entrVta, 11);
    EXPECT_EQ(pabi_arm_base(l)->cada[1], 160);
    EXPECT_EQ(pabi_arm_base(l)->fi[3], 4);
    // Waffle and drop panel: the grid and its bytes, the drop panel's waffle.
    EXPECT_EQ(w->reticula[1], 820);
    EXPECT_EQ(w->nervios[1], 150);
    EXPECT_EQ(w->pps[2], 1);
    EXPECT_EQ(w->mins[2], 6);
    EXPECT_EQ(pa_lo_id_losa(w), 13);
    EXPECT_EQ(pa_reticular_abaco_guardado(a), w);
    EXPECT_EQ(pa_alto_abaco(a), 45);
    EXPECT_EQ(pabi_arm_base(a)->cada[0], 3);
    // Hollow-core: no joists, its data block.
    EXPECT_EQ(l_longitud(alv->viguetas), 0u);
    ASSERT_NE(alv->datos_tipo_panyo, nullptr);
    const alv_panyo_t *ad = (const alv_panyo_t *)alv->datos_tipo_panyo;
    EXPECT_EQ(alvplapa_ancho_placa_mm(ad), 1200);
    EXPECT_STREQ(ad->nombre_alveoplaca, "AP20");
    ASSERT_EQ(alvplapa_num_elementos(ad), 1u);
    EXPECT_DOUBLE_EQ(alvplapa_elemento(ad, 0)->extremo.x, 5);
    EXPECT_EQ(alvplapa_borde(ad, 0)->num_bordes, 2);
    // Slab on ground: its soil.
    double tension = 0.0;
    EXPECT_DOUBLE_EQ(pa_balasto(t, &tension), 12000);
    EXPECT_DOUBLE_EQ(tension, 2.5);
    // Written again: the same bytes.
    EXPECT_EQ(graba(pl), bytes);
}

// The per-kind data a panel of an old format is given, and the old fields.
TEST_F(Pafich, FormatosAntiguos)
{
    // Format 60: the kind from the spacing, the minimum-moment bytes, the
    // slab-on-ground byte, no per-kind block.
    {
        plnver_planta_t d = cadena(4);
        plnver_panyo_t u = panyo_en(0, PANYO_UNIDIR), l = panyo_en(1, PANYO_LOSA), a = panyo_en(2, PANYO_ABACO);
        u.entre = 0.60, u.nombre = "T1", u.limites[0] = 12, u.limites[1] = 16;
        l.entre = 0.01, l.sobreTerreno = 1, l.losa[0] = 5, l.e[0] = 9;
        a.entre = 0.02, a.nombre = "C1";
        d.panyos = {u, l, a};
        planta_uni_t *pl = lee(plnver_escribe(d, 60));
        ASSERT_NE(pl, nullptr);
        std::vector<panyo_t *> p = panyos(pl);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(pa_tipo_panyo(p[0]), PANYO_UNIDIR);
        EXPECT_EQ(pa_tipo_panyo(p[1]), PANYO_LOSA_CIMENTACION);
        EXPECT_EQ(pa_tipo_panyo(p[2]), PANYO_ABACO);
        const momentos_minimos_t *mm = pa_datos_unidir(p[0]);
        ASSERT_NE(mm, nullptr);
        EXPECT_EQ(mm->comprobacion, MMIN_COMPROBAR_CON_VALORES);
        EXPECT_EQ(mm->tramos_mom_min[1].neg_interior, 12);
        EXPECT_EQ(mm->tramos_mom_min[2].positivo, 16);
        EXPECT_EQ((uint32_t)(uintptr_t)p[1]->momentos & 0xFFFF, 5u);
        EXPECT_EQ(p[1]->desnivel, 9);
        EXPECT_FALSE(armbasbi_definida(pabi_arm_base(p[1])));
        EXPECT_FALSE(armbasbi_definida(pabi_arm_base(p[2])));
        // Written at 60 it gives the same bytes back.
        setenv("FORMATOPLN", "60", 1);
        EXPECT_EQ(graba(pl), plnver_escribe(d, 60));
        unsetenv("FORMATOPLN");
    }
    // Format 20: one contour without a count, no hatch or label; a point
    // mode of 7000 is no field of the file.
    {
        plnver_planta_t d = cadena(3);
        plnver_panyo_t u = panyo_en(0, PANYO_UNIDIR), v = panyo_en(1, PANYO_UNIDIR);
        u.entre = 0.70, u.ancho = 0.12, u.alto = 0.25, u.nombre = "T2", u.b = 5;
        v.entre = 0.60, v.ancho = 0.10, v.alto = 0.20, v.forma = 7000;
        // Without the field its place holds the angle: low bits that read 7000.
        uint64_t bits;
        v.angulo = 0.5;
        memcpy(&bits, &v.angulo, 8);
        bits = (bits & ~(uint64_t)0xFFFF) | 7000u;
        memcpy(&v.angulo, &bits, 8);
        d.panyos = {u, v};
        planta_uni_t *pl = lee(plnver_escribe(d, 20));
        ASSERT_NE(pl, nullptr);
        std::vector<panyo_t *> p = panyos(pl);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0]->num_recs, 1);
        EXPECT_EQ(l_longitud(p[0]->rec_panyo[0]), 3u);
        EXPECT_EQ(p[0]->pos_texto[0], 0);
        EXPECT_STREQ(p[0]->nombre_forjado, "T2");
        EXPECT_STREQ(p[1]->nombre_forjado, "60010020");   // named from its dimensions
        EXPECT_EQ(pa_datos_unidir(p[1])->comprobacion, MMIN_COMPROBAR_CON_OBRA);
        EXPECT_DOUBLE_EQ(p[1]->angulo, v.angulo);
    }
}

// A drop panel whose waffle is the 300th panel is stored as 300 and finds it.
TEST_F(Pafich, AbacoDeUnReticularEnLaPosicion300)
{
    plnver_planta_t d = cadena(302);
    for (int k = 0; k < 301; k++) {
        plnver_panyo_t p = panyo_en(k, k == 299 ? PANYO_RETICULAR : k == 300 ? PANYO_ABACO : PANYO_HUECO);
        if (k == 299) {
            p.entre = 0.03, p.alto = 0.35, p.nombre = "C80", p.datosTipo = bloque_bidir(1);
            p.reticula[0] = 800, p.reticula[1] = 820, p.reticula[2] = 120, p.reticula[3] = 150;
            p.nervios[0] = 80, p.nervios[1] = 82, p.casetones[0] = 12, p.casetones[1] = 15, p.casetones[2] = 6;
        }
        if (k == 300) p.entre = 0.02, p.nombre = "C80", p.reticular = 300, p.datosTipo = bloque_bidir(1);
        d.panyos.push_back(p);
    }
    const std::string bytes = plnver_escribe(d, 74);
    planta_uni_t *pl = lee(bytes);
    ASSERT_NE(pl, nullptr);
    std::vector<panyo_t *> p = panyos(pl);
    ASSERT_EQ(p.size(), 301u);
    EXPECT_EQ(pa_reticular_abaco_guardado(p[300]), p[299]);
    EXPECT_EQ(graba(pl), bytes);
}

class PafichMuerte : public Pafich {};

// A one-way block of a later version ends the program; a prefix of the
// panel section never reads past the file.
TEST_F(PafichMuerte, BloqueDeVersionPosteriorYPrefijosTerminan)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    plnver_planta_t d = siete_panyos();
    d.panyos[1].datosTipo[0] = 2;
    EXPECT_EXIT(lee(plnver_escribe(d, 74)), testing::ExitedWithCode(4), "");
    // The panel section: where the file of the same floor without panels
    // parts from it, to where the two end alike.
    const std::string bytes = plnver_escribe(siete_panyos(), 74);
    plnver_planta_t vacia = siete_panyos();
    vacia.panyos.clear();
    const std::string sin = plnver_escribe(vacia, 74);
    size_t inicio = 0;
    while (inicio < sin.size() && sin[inicio] == bytes[inicio]) inicio++;
    const size_t fin = bytes.size() - (sin.size() - inicio - 2);
    ASSERT_GT(fin, inicio + 100);
    for (size_t n = inicio; n < fin; n += 9)
        EXPECT_EXIT(lee(bytes.substr(0, n)), testing::ExitedWithCode(4), "GR001.PLN") << n;
}

}   // namespace
