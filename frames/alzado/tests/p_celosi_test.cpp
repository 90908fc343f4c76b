// Tests of the lattice labels: the texts of base and reinforcing pieces,
// their place and state colours, and the editor's change and removal of a
// piece.
#include "p_celosi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "portico.h"
#include "prueba_catalogos.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "tramo.h"
#include "vigdatos.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// Each test adds its pieces with pieza first and only then builds c from bandas, because cel_Crear
// makes the labels from the pieces already in the frame. c stays null until that call.
class EtiquetasCelosias : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    opc_portico_t opc = {};
    dib_bandas_t bandas = {};
    celosias_t *c = nullptr;

    void SetUp() override
    {
        PruebaSalidas::SetUp();
        // The letters of the expected texts come from these two entries: C for a base piece, as in
        // "2C", and R for a reinforcing one, as in "1R225cm".
        escribe_catalogo(unidad, "BRALDEN", "PORTICO", {{113, "C"}, {114, "R"}});
        opc.editando = 1;
        // With a divisor of 1 the label positions can be checked directly in frame coordinates.
        opc.div_escala = 1;
        opc.texto_s2 = {0.2, 0.16};
        opc.separa_ref = 0.02;
        p = prueba_portico_crea(2, 4.0, 3.0, "P");
        // The shift must be set before the axis is developed into v: span 1 then starts at 4.0 +
        // 0.2 = 4.2, not at 4.0.
        p->tramo[1].despOrigen.dl = 0.2;
        vig_eje_desarrollado(p, v);
        bandas = {p, NULL, &opc, v};
    }
    void TearDown() override
    {
        // A test that stops before cel_Crear leaves c null. The labels go before the frame and the
        // axis points that bandas pointed them to.
        if (c != nullptr) cel_Destruir(c);
        vig_libera_portico(p);
        arr_Destruir(v);
        PruebaSalidas::TearDown();
    }
    // A piece of n lattices in span viga from a to b.
    struct celosia *pieza(uint16_t viga, double a, double b, uint16_t n, BOOL refuerzo)
    {
        prueba_portico_celosia(p, 0.1, 0.2);
        struct celosia *cel = (struct celosia *)arr_GetPuntero(p->celosias, arr_GetNumElementos(p->celosias) - 1);
        cel->numCelosiasIguales = n;
        cel->refuerzo = refuerzo;
        for (uint16_t k = 0; k < 2; k++) cel->barra.punto[k].viga = viga;
        cel->barra.punto[0].despl.dl = a;
        cel->barra.punto[1].despl.dl = b;
        return cel;
    }
};

TEST_F(EtiquetasCelosias, TextsAndPlacesOfBaseAndReinforcingPieces)
{
    pieza(0, 0.0, 4.0, 2, FALSO);
    struct celosia *ref = pieza(1, 1.20, 3.45, 1, CIERTO);
    ref->modificada = CIERTO;
    c = cel_Crear(&bandas, 4.0);
    referencias_t *r = c->referencias;
    ASSERT_EQ(ref_GetNumItems(r), 2u);
    EXPECT_STREQ(ref_GetTexto(r, 0, 0), "2C");
    // A label sits at the middle of its piece: (0.0 + 4.0) / 2 here, and 4.2 + (1.20 + 3.45) / 2
    // for the piece in span 1.
    EXPECT_DOUBLE_EQ(ref_GetX(r, 0), 2.0);
    EXPECT_STREQ(ref_GetTexto(r, 1, 0), "1R225cm");   // 3.45 - 1.20 in cm
    EXPECT_DOUBLE_EQ(ref_GetX(r, 1), 4.2 + 2.325);
    EXPECT_EQ(ref_GetDueno(r, 1), ref);
    EXPECT_EQ(cel_GetNumPiezas(c), 2u);
    // The changed piece is drawn in the colour of its second state flag.
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    // Forgetting what opening the output recorded leaves only the drawing of the piece to be
    // searched for the colour.
    d.olvida();
    cel_DibujarPieza(c, 1, FALSO, NULL, s);
    EXPECT_NE(d.todas().find("color 9"), std::string::npos) << d.todas();
    vplan_cierra_salida(s);
}

TEST_F(EtiquetasCelosias, ChangingAPieceChangesTheFrameAndItsLabel)
{
    pieza(0, 0.0, 4.0, 2, FALSO);
    // Marked as calculated so that the check below can see the change of the piece clear the mark.
    p->tramo[0].calculado = CIERTO;
    c = cel_Crear(&bandas, 4.0);
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    EXPECT_FALSE(cel_CambiaPieza(c, 0, 3, 0.0, 4.0, s));   // as long: it did not grow
    EXPECT_STREQ(ref_GetTexto(c->referencias, 0, 0), "3C");
    EXPECT_EQ(p->tramo[0].calculado, FALSO);
    struct celosia *cel = (struct celosia *)arr_GetPuntero(p->celosias, 0);
    EXPECT_EQ(cel->numCelosiasIguales, 3);
    // "3C" becomes "12C", three characters instead of two; the result tells whether the text got
    // longer, not whether the change was made.
    EXPECT_TRUE(cel_CambiaPieza(c, 0, 12, 0.0, 4.0, s));   // one digit more: it grew
    vplan_cierra_salida(s);
}

TEST_F(EtiquetasCelosias, OnlyAReinforcingPieceCanBeDeleted)
{
    pieza(0, 0.0, 4.0, 2, FALSO);
    pieza(0, 0.0, 1.0, 1, CIERTO);
    c = cel_Crear(&bandas, 4.0);
    const auto cajas = prueba_informes([&] { cel_BorraPieza(c, 0); });
    EXPECT_EQ(cajas.size(), 1u);   // the base piece is refused and stays
    EXPECT_EQ(cel_GetNumPiezas(c), 2u);
    EXPECT_EQ(ref_GetNumItems(c->referencias), 2u);
    // Set only after the refused deletion, so the cleared mark can come only from the deletion
    // that succeeds.
    p->tramo[0].calculado = CIERTO;
    cel_BorraPieza(c, 1);
    EXPECT_EQ(cel_GetNumPiezas(c), 1u);
    // Piece and label go together, and the base piece keeps index 0 with its text unchanged.
    ASSERT_EQ(ref_GetNumItems(c->referencias), 1u);
    EXPECT_STREQ(ref_GetTexto(c->referencias, 0, 0), "2C");
    EXPECT_EQ(p->tramo[0].calculado, FALSO);
}

}   // namespace
