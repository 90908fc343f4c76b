// Tests of the item layout tools: spreading and sizing buttons, bounding
// boxes, columns with empty places, centring, half-height moves and cells.
#include <climits>

#include "prueba_dialogo.h"
#include "utildlg.h"

namespace {

// Each test starts with an empty, windowless dialog and reads the results straight from the items'
// ritem rectangles. The tests find items by id, so ids must be unique within a test.
class Colocacion : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture is torn down, the reverse of SetUp.
        dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
    qitem item(int16_t id, BYTE tipo, int16_t l, int16_t t, int16_t r, int16_t b)
    {
        qitem it = dlg_NuevoItemSinVentana(d, nullptr, id, l, t, r, b, 1, tipo == _EditText ? "[4]" : "x", 7, tipo,
                                           nullptr, nullptr);
        // Written again after creation so that each test starts from exactly these pixels,
        // whatever the creation call made of them.
        it->ritem = {l, t, r, b};
        return it;
    }
};

TEST_F(Colocacion, RepartirBotones)
{
    qitem a = item(1, _Boton, 0, 0, 10, 20), b = item(2, _Boton, 40, 0, 50, 20), c = item(3, _Boton, 90, 0, 100, 20);
    dlg_ReparteBotones(d, 1, 3);
    EXPECT_EQ(a->ritem.left, 0);
    // The middle button moves from 40 to 44, leaving gaps of 34 and 36 pixels, and keeps its width
    // of 10.
    EXPECT_EQ(b->ritem.left, 44);
    EXPECT_EQ(b->ritem.right, 54);
    EXPECT_EQ(c->ritem.left, 90);   // the last one keeps its place
    // three buttons 40 wide over 100 pixels: one column apart, the last one too
    a->ritem = {0, 0, 40, 20};
    b->ritem = {30, 0, 70, 20};
    c->ritem = {60, 0, 100, 20};
    dlg_ReparteBotones(d, 1, 3);
    EXPECT_EQ(b->ritem.left, 40 + d_FONTX());
    EXPECT_EQ(c->ritem.left, b->ritem.right + d_FONTX());
    // Ids 1 to 2 are only two buttons, which breaks the precondition and must give exactly one
    // report.
    auto cajas = prueba_informes([&] { dlg_ReparteBotones(d, 1, 2); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("numBotones > 2"));
}

TEST_F(Colocacion, IgualarAnchoSoloBotones)
{
    qitem a = item(1, _Boton, 10, 0, 30, 20), e = item(2, _TextoEstatico, 0, 30, 5, 40),
          b = item(3, _BotonOK, 20, 50, 60, 70);
    // The common box runs from the smallest left to the largest right of the buttons, 10 to 60, so
    // both end up 50 wide although the wider was 40. The static text lies inside the id range, but
    // its left of 0 must not count.
    dlg_IgualaAnchoBotones(d, 1, 3);
    EXPECT_EQ(a->ritem.left, 10);
    EXPECT_EQ(a->ritem.right, 60);
    EXPECT_EQ(b->ritem.left, 10);
    EXPECT_EQ(e->ritem.left, 0);
    EXPECT_EQ(e->ritem.right, 5);
}

TEST_F(Colocacion, LimitesYColumnas)
{
    item(1, _TextoEstatico, 10, 5, 50, 20);
    item(2, _TextoEstatico, 0, 5, 80, 20);   // the same top: the first one is reported
    qitem e1 = item(3, _EditText, 5, 30, 25, 45), e2 = item(4, _EditText, 7, 50, 30, 65);
    int16_t top, left, idTop, idLeft, idRight;
    // Limits the caller doesn't want are passed as null.
    dlg_LimitesItems(d, 1, 4, &top, &left, nullptr, nullptr, &idTop, &idLeft, nullptr, &idRight);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(idTop, 1);
    EXPECT_EQ(idLeft, 2);
    EXPECT_EQ(idRight, 2);
    // Each index is a row and -1 marks an empty place. The widest first-column item ends at 80,
    // and that sets the left of both edit boxes, even the one with nothing beside it.
    const int16_t l1[3] = {1, 2, -1}, l2[3] = {3, -1, 4};
    dlg_AlineaColumnas(d, l1, l2, nullptr, 3, 1);
    EXPECT_EQ(e1->ritem.left, 80 + d_FONTX() + 1);
    EXPECT_EQ(e2->ritem.left, 80 + d_FONTX() + 1);
    EXPECT_EQ(e2->ritem.right - e2->ritem.left, 23);
}

TEST_F(Colocacion, CentrarYMedioAlto)
{
    d->rect = {0, 0, 200, 100};
    qitem a = item(1, _Boton, 3, 0, 43, 21);
    // (200 - 40) / 2 gives a left of 80.
    dlg_CentraItem(d, a);
    EXPECT_EQ(a->ritem.left, 80);
    EXPECT_EQ(a->ritem.right, 120);
    // Half of the height 21 is cut to 10, and moving back up takes off the same 10.
    dlg_DesplazaMedioAlto(a, CIERTO);
    EXPECT_EQ(a->ritem.top, 10);
    dlg_DesplazaMedioAlto(a, FALSO);
    EXPECT_EQ(a->ritem.top, 0);
    // As wide as the dialog: the comparison is strict, so 200 against 200 is reported.
    a->ritem = {0, 0, 200, 20};
    auto cajas = prueba_informes([&] { dlg_CentraItem(d, a); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("ancho_item < ancho_dialogo"));
}

TEST_F(Colocacion, CasillaMovidaACeldaGuardaSuAncho)
{
    qitem c = dlg_NuevoItemSinVentana(d, nullptr, 1, 0, 0, 0, 0, 1, "Casilla", 7, _CajaChequeo, nullptr, nullptr);
    res_CeldaARect(&c->ritem, _CajaChequeo, 1, 1, 1, 7);
    int16_t ancho = static_cast<int16_t>(c->ritem.right - c->ritem.left);
    // The move must change only the position; converting the rectangle back to a cell proves that
    // row 3 and column 5 survive the round trip.
    dlg_MueveItemACelda(d, c, 3, 5);
    EXPECT_EQ(c->ritem.right - c->ritem.left, ancho);
    int16_t f, col, alto, w;
    res_RectACelda(c, &f, &col, &alto, &w);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(col, 5);
}

}   // namespace
