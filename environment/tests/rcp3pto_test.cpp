// Three-point and submenu receivers.
#include <gtest/gtest.h>

#include "prueba_receptores.h"
#include "rcp3pto.h"
#include "rcplinea.h"
#include "rcpsubmn.h"

namespace {

// Feeds handmade events to the three-point receiver and to the submenu receiver, and checks the
// result digits and the log the callbacks leave. The three-point callbacks answer from the
// switches below, which the TresPuntos fixture sets back to accepting before each test. The
// submenu tests script the menu through a queue of answers that each of them loads before its
// first event. Options are handed over to their submenu, so a test releases only the outermost
// receiver.
int16_t s_acepta_tercero = 1;
int16_t s_boton2_sin_punto = 1;
int16_t s_acepta_fin = 1;

// Reads the first two points from the receiver and not from its arguments, so the log proves that
// both are still held while the third is being offered.
int16_t tercero(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Tercero(" + pt(rcp3pto_PrimerPunto(rcp)) + " " + pt(rcp3pto_SegundoPunto(rcp)) + " " + pt(p) + ")");
    return s_acepta_tercero;
}
// A nonzero last argument means draw here and is logged as "+"; the line receiver's callbacks use
// the opposite sense, nonzero to erase.
void cursor(void *, void *, vplan_salida_t *, const punto_t *p, int16_t dibujar)
{
    anota(std::string(dibujar ? "+" : "-") + "C(" + pt(p) + ")");
}
void uno(void *, void *, vplan_salida_t *, const punto_t *a, const punto_t *p, int16_t dibujar)
{
    anota(std::string(dibujar ? "+" : "-") + "U(" + pt(a) + ">" + pt(p) + ")");
}
void dos(void *, void *, vplan_salida_t *, const punto_t *a, const punto_t *b, const punto_t *p, int16_t dibujar)
{
    anota(std::string(dibujar ? "+" : "-") + "D(" + pt(a) + ">" + pt(b) + ">" + pt(p) + ")");
}
int16_t sin_punto(rcpOpc *, vplan_salida_t *, void *, void *) { return s_boton2_sin_punto; }
int16_t terminar(rcpOpc *, vplan_salida_t *, void *, void *) { return s_acepta_fin; }

// Without drawings the three drawing callbacks are null, and the log holds nothing but the third
// points.
rcpOpc *tres(bool dibujos)
{
    return rcp3pto_Crear(0, nullptr, nullptr, terminar, nullptr, nullptr, nullptr, tercero, dibujos ? cursor : nullptr,
                         dibujos ? uno : nullptr, dibujos ? dos : nullptr, sin_punto, nullptr, nullptr, nullptr,
                         nullptr);
}

class TresPuntos : public PruebaReceptor {
protected:
    void SetUp() override
    {
        PruebaReceptor::SetUp();
        s_acepta_tercero = 1;
        s_boton2_sin_punto = 1;
        s_acepta_fin = 1;
    }
};

TEST_F(TresPuntos, TercerPuntoRechazadoConservaLosDosYOfreceOtro)
{
    s_acepta_tercero = 0;
    rcpOpc *rcp = tres(false);
    // The opening move only starts the receiver. The refused third click still gives 1, like an
    // accepted one, so the refusal shows in the points being kept and not in the result.
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), clic(1, 0), clic(2, 0), clic(3, 0)}), "0111");
    EXPECT_TRUE(rcp3pto_HaySegundoPunto(rcp));
    s_acepta_tercero = 1;
    trata(rcp, clic(4, 0));
    EXPECT_FALSE(rcp3pto_HaySegundoPunto(rcp));
    EXPECT_EQ(registro_texto(), "Tercero(1,0 2,0 3,0) Tercero(1,0 2,0 4,0)");
    rcpopc_Libera(&rcp);
}

TEST_F(TresPuntos, ElSegundoBotonRetrocedeUnPuntoCadaVez)
{
    rcpOpc *rcp = tres(true);
    trata_todos(rcp, {mov(0, 0), clic(1, 0), clic(2, 0)});
    registro_llamadas().clear();
    EXPECT_EQ(trata(rcp, segundo(2, 0)), 2);
    // The figure through both points is erased before the second point is dropped, then the
    // one-point figure is drawn from (1,0) to the pointer.
    EXPECT_EQ(registro_texto(), "-D(1,0>2,0>2,0) +U(1,0>2,0)");
    EXPECT_FALSE(rcp3pto_HaySegundoPunto(rcp));
    // This press drops the first point, which leaves nothing held for the presses that follow.
    EXPECT_EQ(trata(rcp, segundo(2, 0)), 2);
    // Only 1 accepts the end on the second button with nothing held.
    s_boton2_sin_punto = 2;
    EXPECT_EQ(trata(rcp, segundo(2, 0)), 2);
    s_boton2_sin_punto = 1;
    EXPECT_EQ(trata(rcp, segundo(2, 0)), 3);
    rcpopc_Libera(&rcp);
}

TEST_F(TresPuntos, FinConDosPuntosRechazadoLosConservaAceptadoLosSuelta)
{
    rcpOpc *rcp = tres(true);
    trata_todos(rcp, {mov(0, 0), clic(1, 0), clic(2, 0)});
    s_acepta_fin = 0;
    EXPECT_EQ(trata(rcp, fin()), 0);
    EXPECT_TRUE(rcp3pto_HaySegundoPunto(rcp));
    registro_llamadas().clear();
    trata(rcp, mov(5, 5));
    // No "-D" comes first: the refused end had already taken the figure off the screen, so the
    // next move only has to draw it again.
    EXPECT_EQ(registro_texto(), "+D(1,0>2,0>5,5)");
    s_acepta_fin = 1;
    EXPECT_EQ(trata(rcp, fin()), 3);
    EXPECT_FALSE(rcp3pto_HaySegundoPunto(rcp));
    rcpopc_Libera(&rcp);
}

/* ---------------------------------------------------------------- submenu */

std::vector<int> s_elecciones;   // answers of the menu, one a call; -1 declines

// Takes one answer from the front of the queue at each call. An empty queue declines too, so an
// unexpected extra question ends the submenu and shows in the log; id is written only when an
// option is chosen.
int16_t menu(const char *titulo, array_t *nombres, void *, void *, uint32_t *id)
{
    anota(std::string("Menu(") + titulo + "," + std::to_string(arr_GetNumElementos(nombres)) + ")");
    if (s_elecciones.empty() || s_elecciones.front() < 0) {
        if (!s_elecciones.empty()) s_elecciones.erase(s_elecciones.begin());
        return 0;
    }
    *id = uint32_t(s_elecciones.front());
    s_elecciones.erase(s_elecciones.begin());
    return 1;
}

void comienza_linea(rcpOpc *, vplan_salida_t *, void *, void *) { anota("Linea"); }
// Asks for the end from its own start callback, so this option is over within its first event and
// never waits for a click.
void comienza_y_acaba(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    anota("Instantanea");
    rcpopc_Finalizar(rcp);
}
int16_t segundo_punto(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Segmento(" + pt(p) + ")");
    return 1;
}

rcpOpc *linea()
{
    return rcplinea_Crear(0, nullptr, comienza_linea, nullptr, nullptr, nullptr, segundo_punto, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
}
rcpOpc *instantanea()
{
    return rcplinea_Crear(0, nullptr, comienza_y_acaba, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
}

class Submenu : public PruebaReceptor {};

TEST_F(Submenu, RechazarAlEmpezarTerminaEnElPrimerEvento)
{
    s_elecciones = {-1};
    rcpOpc *rcp = rcpsubmn_Crear(3, "Anotar", nullptr, "linea", linea(), nullptr, nullptr, menu, nullptr);
    EXPECT_EQ(trata(rcp, mov(0, 0)), 3);
    EXPECT_EQ(registro_texto(), "Menu(Anotar,1)");
    rcpopc_Libera(&rcp);
}

TEST_F(Submenu, FinEnElPrimerEventoConElMenuRechazadoTerminaSinInformes)
{
    s_elecciones = {-1};
    rcpOpc *rcp = rcpsubmn_Crear(3, "Anotar", nullptr, "linea", linea(), nullptr, nullptr, menu, nullptr);
    EXPECT_EQ(trata(rcp, fin()), 3);
    // A failed check would have shown a box, so zero boxes means that ending a submenu with no
    // option running breaks none of the engine's checks.
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    rcpopc_Libera(&rcp);
}

TEST_F(Submenu, EligeSiguienteOpcionYTerminaAlRechazar)
{
    // Answer 1 picks the option added second, 0 then picks the line, and -1 is left for the
    // question asked when the line ends.
    s_elecciones = {1, 0, -1};
    rcpOpc *rcp = rcpsubmn_Crear(3, "Anotar", nullptr, "linea", linea(), nullptr, nullptr, menu, nullptr);
    rcpsubmn_AnyadeOpcion(rcp, "instantanea", instantanea());
    // The chosen option ends at once: the menu is asked again in the same event.
    EXPECT_EQ(trata(rcp, mov(0, 0)), 0);
    EXPECT_EQ(registro_texto(), "Menu(Anotar,2) Instantanea Menu(Anotar,2) Linea");
    registro_llamadas().clear();
    // Clicks in the running line give no result above the submenu.
    EXPECT_EQ(trata_todos(rcp, {clic(1, 1), clic(2, 2)}), "00");
    // The first click is taken as the line's first point, which has no callback here; only the
    // second click leaves an entry.
    EXPECT_EQ(registro_texto(), "Segmento(2,2)");
    registro_llamadas().clear();
    // The line ends on the second button; the menu is declined; the submenu ends.
    EXPECT_EQ(trata(rcp, segundo(2, 2)), 3);
    EXPECT_EQ(registro_texto(), "Menu(Anotar,2)");
    rcpopc_Libera(&rcp);
}

TEST_F(Submenu, SubmenuDentroDeSubmenuYFinDesdeFuera)
{
    // The first 0 answers the outer menu and the second the inner one, both within the opening
    // event.
    s_elecciones = {0, 0};
    rcpOpc *interno = rcpsubmn_Crear(4, "Interno", nullptr, "linea", linea(), nullptr, nullptr, menu, nullptr);
    rcpOpc *rcp = rcpsubmn_Crear(3, "Externo", nullptr, "sub", interno, nullptr, nullptr, menu, nullptr);
    EXPECT_EQ(trata(rcp, mov(0, 0)), 0);
    EXPECT_EQ(registro_texto(), "Menu(Externo,1) Menu(Interno,1) Linea");
    trata(rcp, clic(1, 1));   // the inner line holds a first point
    registro_llamadas().clear();
    // The end reaches the line through both menus; no menu is asked again.
    EXPECT_EQ(trata(rcp, fin()), 3);
    // The answers are used up by now, but a menu asked again would still have logged its title, so
    // an empty log proves that none was.
    EXPECT_EQ(registro_texto(), "");
    rcpopc_Libera(&rcp);
}

}  // namespace
