// Tests of the lattice options on the editor's elevation of a frame whose
// first span is a lattice-girder span: a base piece cannot be deleted and
// offers only its count, a reinforcing piece is deleted, and a changed
// length moves the end away from the nearer support; a dialog confirmed
// unchanged marks nothing.
#include "opselcel.h"

#include "p_celosi.h"
#include "prueba_zonas.h"

namespace {

// Puts lattice pieces into span 0, draws the frame and runs the delete or change option on the
// piece whose index is in d, then reads back the pieces and the dialog's marks. Pieces are added
// first with pieza; prepara then draws the frame and points d at the drawing. Dialog answers are
// queued before the option runs, since the result is only looked at once corre has returned.
class Celosias : public PruebaZonas {
protected:
    opselcel_datos_t d = {};
    // A piece of span 0 over [a, b].
    struct celosia *pieza(double a, double b, bool refuerzo)
    {
        prueba_portico_celosia(p, 0.1, 0.2);
        auto *c = (struct celosia *)arr_GetPuntero(p->celosias, arr_GetNumElementos(p->celosias) - 1);
        c->refuerzo = refuerzo ? CIERTO : FALSO;
        c->barra.punto[0].viga = c->barra.punto[1].viga = 0;
        c->barra.punto[0].despl.dl = a;
        c->barra.punto[1].despl.dl = b;
        return c;
    }
    void prepara(uint32_t i)
    {
        p->tramo[0].tipoVigaEx = vig_CELOSIA;
        // d takes dib and its lattice list below, so the frame has to be drawn before d is filled.
        dibuja();
        d = {};
        d.dialogo = &dlgp;
        d.portico = dib;
        d.celosias = dibp_celosias(dib);
        d.ind_cel = i;
    }
    struct celosia *en(uint32_t i) const { return (struct celosia *)arr_GetPuntero(p->celosias, i); }
};

TEST_F(Celosias, BorrarSoloLasDeRefuerzo)
{
    pieza(0, 4.0, false);
    pieza(0.2, 1.2, true);
    prepara(0);
    // Starts at the opposite of the expected answer, so a call that did nothing would fail the
    // check.
    BOOL r = CIERTO;
    std::string m = corre([&] { r = opselcel_BorraCelosia(&dlgp, &d, salida); });
    EXPECT_FALSE(r);
    EXPECT_NE(m.find(catalogo(OPSELCEL_TXT_BASE)), std::string::npos) << m;
    EXPECT_EQ(arr_GetNumElementos(p->celosias), 2u);
    EXPECT_FALSE(dlgp.guardar);

    d.ind_cel = 1;
    m = corre([&] { r = opselcel_BorraCelosia(&dlgp, &d, salida); });
    EXPECT_TRUE(r);
    ASSERT_EQ(arr_GetNumElementos(p->celosias), 1u);
    EXPECT_FALSE(en(0)->refuerzo);
    EXPECT_TRUE(dlgp.guardar);
    EXPECT_TRUE(dlgp.calcular);
    // The index goes with the piece: left at 1 it would point past the single piece that remains.
    EXPECT_EQ(d.ind_cel, UINT32_MAX);
}

TEST_F(Celosias, CuentaYLongitud)
{
    struct caso_t {
        const char *que;
        double a, b;
        bool refuerzo;
        const char *numero, *longitud;   // typed, NULL: left
        bool longitud_habilitada;
        bool cambia;
        uint16_t n;
        double a2, b2;
    };
    // Lengths are typed in centimetres, abscissas are in metres. The piece 0.2 to 1.2 is nearer
    // the support at 0, so 150 keeps 0.2 and gives 0.2 + 1.5 = 1.7; 2.8 to 3.8 keeps 3.8 and gives
    // 3.8 - 1.5 = 2.3.
    const caso_t casos[] = {
        {"de base: solo la cuenta", 0, 4.0, false, "3", nullptr, false, true, 3, 0, 4.0},
        {"de refuerzo junto al origen: se mueve el extremo lejano", 0.2, 1.2, true, nullptr, "150", true, true, 1,
         0.2, 1.7},
        {"de refuerzo junto al final: se mueve el extremo cercano al origen", 2.8, 3.8, true, nullptr, "150", true,
         true, 1, 2.3, 3.8},
        {"a igual distancia: se mueve el del lado del origen", 1.5, 2.5, true, nullptr, "150", true, true, 1, 1.0,
         2.5},
        {"sin cambios no se marca", 0.2, 1.2, true, nullptr, nullptr, true, false, 1, 0.2, 1.2},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        // Each case needs its piece at index 0, where prepara and en look for it, so the piece of
        // the case before is removed.
        if (p->celosias != nullptr) arr_DestruirPunteros(p->celosias, vig_libera_celosia);
        p->celosias = nullptr;
        pieza(c.a, c.b, c.refuerzo);
        prepara(0);
        bool habilitada = false;
        pasos().push_back([&](qdlog q) {
            habilitada = habilitado(q, 3);
            if (c.numero != nullptr) teclea(q, 2, c.numero);
            if (c.longitud != nullptr) teclea(q, 3, c.longitud);
            dlg_TerminaDlog(1);
        });
        BOOL r = FALSO;
        corre([&] { r = opselcel_ModificaCelosia(&dlgp, &d, salida); });
        // The queued step holds references to this pass's locals, so it must not outlive the pass
        // if no dialog used it.
        pasos().clear();
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ(habilitada, c.longitud_habilitada);
        EXPECT_EQ(en(0)->numCelosiasIguales, c.n);
        EXPECT_NEAR(en(0)->barra.punto[0].despl.dl, c.a2, 1e-9);
        EXPECT_NEAR(en(0)->barra.punto[1].despl.dl, c.b2, 1e-9);
        EXPECT_EQ(dlgp.guardar != FALSO, c.cambia);
        EXPECT_EQ(dlgp.calcular != FALSO, c.cambia);
    }
}

}  // namespace
