// Tests of the equal reinforcement record and its dialog: the record from
// a model bar or clip, the pictures, and the items driven as a user does:
// the count of a skin bar, a larger diameter raising the hooks or refused,
// the origin hook left no room, a bar longer than a shrunk maximum, equal
// spacing limits, and a cancel that keeps the record's changes.
#include "dgarmigu.h"

#include <gtest/gtest.h>

#include "barra.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_editor.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigdatos.h"

namespace {

const uint16_t LARGO = 1200, SEP_MIN = 5, SEP_MAX = 20;

class Armigu : public PruebaEditor {
protected:
    struct portico *p = nullptr;
    armado_igual_t *a = nullptr;
    void SetUp() override
    {
        PruebaEditor::SetUp();
        p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    }
    void TearDown() override
    {
        if (a != nullptr) armigu_libera(&a);
        vig_libera_portico(p);
        PruebaEditor::TearDown();
    }
    // A bar of the frame: n copies, its hooks (m, down) at both ends, its
    // points at height dz (all four at the same height for a clip).
    struct barra *barra(int32_t tipo, int32_t ext, uint16_t n, double org, double extremo, double dz = -0.05)
    {
        prueba_portico_barra(p, (uint16_t)tipo, 0.5, 3.5, 0);
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
        b->tipo_extendido = ext;
        b->numBarrasIguales = n;
        if (n > 1) b->desplBarrasIguales = vig_crea_despl_iguales((uint16_t)(n - 1), 0, 0, 0.10);
        mem_free(b->barra.punto);
        b->barra.numPuntos = 4;
        b->barra.indSegLong = 1;
        b->barra.punto = (struct punto *)mem_calloc(4, sizeof(struct punto));
        const bool grampo = ext == vig_PIEL_GRAMPO;
        const double dl[4] = {0.5, 0.5, 3.5, 3.5}, z[4] = {dz + (grampo ? 0 : org), dz, dz, dz + (grampo ? 0 : extremo)};
        const double t[4] = {grampo ? 0.1 : 0, 0, 0, grampo ? 0.1 : 0};
        for (int i = 0; i < 4; i++) b->barra.punto[i].despl = {dl[i], t[i], z[i]};
        return b;
    }
    static void anclaje(int32_t tipo, uint16_t diam, uint16_t *ancl, uint16_t *lmin)
    {
        uint8_t x = 0, y = 0;
        vig_anclaje_minimo(tipo, 0, diam, 0, 0, FALSO, FALSO, &x, &y);
        *ancl = x, *lmin = y;
    }
    void dialogo(int32_t tipo, int32_t ext, uint16_t largo = LARGO, uint16_t sep_min = SEP_MIN,
                 uint16_t sep_max = SEP_MAX, BOOL cimentacion = FALSO)
    {
        armigu_dialogo(a, tipo, ext, obra, 0, cimentacion, 0, 0, FALSO, largo, sep_min, sep_max);
    }
};

TEST_F(Armigu, RegistroDeLaBarraModelo)
{
    a = armigu_crea(p, barra(BARRA_POS, 0, 3, 0.20, 0.25));
    const armado_igual_t esperado = {0, CIERTO, 3, CIERTO, 0, 20, 25, FALSO, FALSO, CIERTO, CIERTO, 0, 0, FALSO, FALSO};
    EXPECT_EQ(0, memcmp(a, &esperado, sizeof esperado));
    armigu_libera(&a);
    EXPECT_EQ(a, nullptr);
    // a clip of three: its spacing and its height above the bottom face
    a = armigu_crea(p, barra(BARRA_ALMA, vig_PIEL_GRAMPO, 3, 0, 0, -0.45));
    EXPECT_EQ(a->separacion_cm, 10);
    EXPECT_EQ(a->separacion_inf_cm, 15);
    EXPECT_TRUE(a->igualar_separacion && a->igualar_separacion_inf);
    EXPECT_FALSE(a->igualar_pata_org || a->igualar_pata_ext);
    armigu_libera(&a);
    // a clip of one bar: no spacing to copy, raised to the least when the dialog opens
    a = armigu_crea(p, barra(BARRA_ALMA, vig_PIEL_GRAMPO, 1, 0, 0, -0.45));
    EXPECT_EQ(a->separacion_cm, 0);
    EXPECT_FALSE(a->igualar_separacion);
    bool patas_ocultas = false;
    pasos().push_back([&](qdlog d) {
        patas_ocultas = oculto(d, 7) && oculto(d, 12) && !oculto(d, 16) && !oculto(d, 19);
        dlg_TerminaDlog(0);
    });
    dialogo(BARRA_ALMA, vig_PIEL_GRAMPO);
    EXPECT_EQ(a->separacion_cm, SEP_MIN);
    EXPECT_TRUE(patas_ocultas);
}

TEST(ArmiguImagen, PorTipoYPatillasQueCuentan)
{
    struct Caso {
        int32_t tipo, ext;
        BOOL cim, org, ext_;
        int16_t imagen;
    } const casos[] = {
        {BARRA_POS, 0, FALSO, CIERTO, CIERTO, 3},  {BARRA_POS, 0, CIERTO, CIERTO, CIERTO, 0},
        {BARRA_POS, 0, FALSO, CIERTO, FALSO, 4},   {BARRA_POS, 0, FALSO, FALSO, CIERTO, 5},
        {BARRA_NEG, 0, FALSO, CIERTO, FALSO, 1},   {BARRA_MONTAJE, 1, FALSO, FALSO, CIERTO, 2},
        {BARRA_NEG, 0, CIERTO, CIERTO, CIERTO, 3}, {BARRA_POS, 0, FALSO, FALSO, FALSO, 6},
        {BARRA_ALMA, vig_PIEL_NORMAL, FALSO, FALSO, FALSO, 6}, {BARRA_ALMA, vig_PIEL_GRAMPO, CIERTO, FALSO, FALSO, 7},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(armigu_imagen(c.tipo, c.ext, c.cim, c.org, c.ext_), c.imagen) << c.tipo << " " << c.cim << " " << c.org
                                                                             << c.ext_;
}

// The picture in the dialog counts a hook only with its flag and its wish:
// wishes set, flags cleared, no hook (6).
TEST_F(Armigu, LaImagenCuentaBanderaYDeseo)
{
    a = armigu_crea(p, barra(BARRA_POS, 0, 2, 0.20, 0.20));
    a->pata_org = a->pata_ext = CIERTO;
    int16_t con = -1, sin = -1;
    pasos().push_back([&](qdlog d) {
        con = armcom_imagen_item(it(d, 4));
        marca(d, 9, false);
        marca(d, 14, false);
        sin = armcom_imagen_item(it(d, 4));
        dlg_TerminaDlog(1);
    });
    dialogo(BARRA_POS, 0);
    EXPECT_EQ(con, 3);
    EXPECT_EQ(sin, 6);
    EXPECT_FALSE(a->igualar_pata_org || a->igualar_pata_ext);
}

// A larger diameter raises the hooks to its anchorage; when that makes the
// bar longer than the maximum, 126 with 127 and the old diameter again.
TEST_F(Armigu, UnDiametroMayorSubeLasPatillas)
{
    const uint16_t n = num_diametros();
    ASSERT_GT(n, 1);
    const uint16_t grande = (uint16_t)(n - 1);
    uint16_t a0 = 0, l0 = 0, ag = 0, lg = 0;
    anclaje(BARRA_POS, 0, &a0, &l0);
    anclaje(BARRA_POS, grande, &ag, &lg);
    ASSERT_GT(ag + lg, a0 + l0);
    for (bool cabe : {false, true}) {
        SCOPED_TRACE(cabe ? "cabe" : "no cabe");
        a = armigu_crea(p, barra(BARRA_POS, 0, 2, 0.01, 0.01));
        a->pata_org = a->pata_ext = CIERTO;
        const uint16_t largo = cabe ? LARGO : (uint16_t)(l0 + 2 * a0 + 1);
        int16_t seleccion = -1;
        std::string org;
        pasos().push_back([&](qdlog d) {
            elige(d, 3, (int16_t)grande);
            seleccion = pop_GetSeleccion(d, 3);
            org = texto(d, 7);
            dlg_TerminaDlog(1);
        });
        const std::string m = mensajes([&] { dialogo(BARRA_POS, 0, largo); });
        if (cabe) {
            EXPECT_EQ(a->indDiam, grande);
            EXPECT_EQ(a->long_pata_org_cm, ag);
            EXPECT_EQ(a->long_pata_ext_cm, ag);
            EXPECT_EQ(org, std::to_string(ag));
            EXPECT_EQ(m.find(catalogo(127)), std::string::npos);
        } else {
            EXPECT_EQ(a->indDiam, 0);
            EXPECT_EQ(seleccion, 0);
            EXPECT_EQ(a->long_pata_org_cm, a0);
            EXPECT_NE(m.find(catalogo(127)), std::string::npos) << m;
        }
        armigu_libera(&a);
    }
}

// Refusals and limits of the count and the hooks.
TEST_F(Armigu, NumeroYPatillas)
{
    uint16_t ancl = 0, lmin = 0;
    anclaje(BARRA_POS, 0, &ancl, &lmin);
    // an odd count for a normal skin bar: 128 and the count stays
    a = armigu_crea(p, barra(BARRA_ALMA, vig_PIEL_NORMAL, 2, 0, 0));
    std::string numero;
    pasos().push_back([&](qdlog d) {
        teclea(d, 1, "5");
        numero = texto(d, 1);
        dlg_TerminaDlog(1);
    });
    std::string m = mensajes([&] { dialogo(BARRA_ALMA, vig_PIEL_NORMAL); });
    EXPECT_EQ(numero, "2");
    EXPECT_EQ(a->numero, 2);
    EXPECT_NE(m.find(catalogo(128)), std::string::npos) << m;
    armigu_libera(&a);
    // the end hook takes all the room: the origin hook becomes the anchorage
    // minimum without an edit
    a = armigu_crea(p, barra(BARRA_POS, 0, 2, 0.01, 0.01));
    a->pata_ext = CIERTO;
    a->long_pata_ext_cm = (uint16_t)(LARGO - lmin - ancl);
    a->long_pata_org_cm = (uint16_t)(ancl + 30);
    std::string org;
    pasos().push_back([&](qdlog d) {
        teclea(d, 7, "99");
        org = texto(d, 7);
        dlg_TerminaDlog(1);
    });
    dialogo(BARRA_POS, 0);
    EXPECT_EQ(a->long_pata_org_cm, ancl);
    EXPECT_EQ(org, std::to_string(ancl));
    armigu_libera(&a);
    // the maximum shrank below the bar: nothing is left, the hook keeps its
    // length (never an offer of 655 m)
    a = armigu_crea(p, barra(BARRA_POS, 0, 2, 0.30, 0.30));
    a->pata_org = a->pata_ext = CIERTO;
    const uint16_t corto = (uint16_t)(lmin + 2 * ancl);   // below lmin + 30 + 30
    pasos().push_back([&](qdlog d) {
        teclea(d, 7, "40");
        org = texto(d, 7);
        dlg_TerminaDlog(1);
    });
    m = mensajes([&] { dialogo(BARRA_POS, 0, corto); });
    EXPECT_EQ(a->long_pata_org_cm, 30);
    EXPECT_EQ(org, "30");
}

// Equal spacing limits disable the clip's spacing items, which keep their
// values; cancelling keeps every change made in the record.
TEST_F(Armigu, SeparacionesYCancelar)
{
    a = armigu_crea(p, barra(BARRA_ALMA, vig_PIEL_GRAMPO, 3, 0, 0, -0.50));
    ASSERT_EQ(a->separacion_cm, 10);
    ASSERT_EQ(a->separacion_inf_cm, 10);
    bool habilitados = true;
    pasos().push_back([&](qdlog d) {
        habilitados = habilitado(d, 16) || habilitado(d, 19);
        teclea(d, 16, "12");
        dlg_TerminaDlog(1);
    });
    dialogo(BARRA_ALMA, vig_PIEL_GRAMPO, LARGO, 10, 10);
    EXPECT_FALSE(habilitados);
    EXPECT_EQ(a->separacion_cm, 10);
    // with a range: the spacing typed and a flag cleared, then cancel
    pasos().push_back([&](qdlog d) {
        teclea(d, 16, "12");
        marca(d, 20, false);
        marca(d, 0, false);
        dlg_TerminaDlog(0);
    });
    dialogo(BARRA_ALMA, vig_PIEL_GRAMPO);
    EXPECT_EQ(a->separacion_cm, 12);
    EXPECT_FALSE(a->igualar_separacion_inf);
    EXPECT_FALSE(a->igualar_numero);
}

}  // namespace
