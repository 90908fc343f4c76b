// Option functions: the events they build from the shell's pointer, the
// mapping of receiver results for each kind, and an option ended from
// outside whose command refuses, followed by a new option of that kind.
#include <gtest/gtest.h>

#include "entestad.h"
#include "opcentor.h"
#include "prueba_receptores.h"

namespace {

// The pointer's zone and position as the registered shell callbacks report them. The option calls
// receive neither as an argument, so a test sets these before each pass, and SetUp restores them
// so that no value carries over to the next test.
static int16_t s_zona = ENTE_ZONA_DIBUJO;
static punto_t s_punto = {0, 0};
static int16_t zona() { return s_zona; }
static void punto(punto_t *p) { *p = s_punto; }
// What terminar answers when an option is asked to end: 1 accepts, 0 refuses.
static int16_t s_acepta_fin = 1;

static void comenzar(rcpOpc *, vplan_salida_t *, void *, void *) { anota("Comenzar"); }
// Differs from comenzar only in the text it logs, so the log shows which command's callback a new
// option really used.
static void comenzar2(rcpOpc *, vplan_salida_t *, void *, void *) { anota("Comenzar2"); }
static int16_t terminar(rcpOpc *, vplan_salida_t *, void *, void *)
{
    anota("Terminar");
    return s_acepta_fin;
}
// Accepts every point by returning 1. The log entry holds the coordinates, so expected texts such
// as P(3,1) check both the order of the calls and the point passed.
static int16_t punto_k(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("P(" + pt(p) + ")");
    return 1;
}
static void selecciona(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p) { anota("Sel(" + pt(p) + ")"); }
static int16_t boton2(rcpOpc *, vplan_salida_t *, void *, void *)
{
    anota("B2");
    return 1;
}

class Opciones : public PruebaReceptor {
protected:
    void SetUp() override
    {
        PruebaReceptor::SetUp();
        s_zona = ENTE_ZONA_DIBUJO;
        s_punto = {0, 0};
        s_acepta_fin = 1;
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        sh.punto_pulsacion = punto;
        ente_registra(&sh);
    }
    // Options keep their state between calls, and a test may finish with one still open, as the
    // three-point option does below. Without this reset the next test would continue that option
    // instead of starting its own.
    void TearDown() override
    {
        opc_reinicia();
        ente_reinicia();
        PruebaReceptor::TearDown();
    }
    // One pass of a line option with the pointer at (x, y).
    static int linea(char tecla, double x, double y, int opcion = 3, rcplinea_comenzar_t c = comenzar)
    {
        // The zone stays as s_zona has it; only the position is set here. An opcion of -1 asks the
        // running option to end.
        s_punto = {x, y};
        return opclin_opcion_linea(nullptr, tecla, opcion, nullptr, c, terminar, nullptr, punto_k, punto_k, nullptr,
                                   nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(Opciones, ElEventoDeUnaPasada)
{
    // Keys '0', '1' and '2' give types 0, 1 and 3, not 2 for the last. Outside the drawing zone
    // the type is kept but the event carries no point. With option -1 the pressed '1' is dropped:
    // type 0, key -1.
    struct { int16_t zona; char tecla; int opcion; int32_t tipo; BOOL sinPunto, finalizar; char clave; } casos[] = {
        {ENTE_ZONA_DIBUJO, '0', 2, 0, FALSO, FALSO, '0'},
        {ENTE_ZONA_DIBUJO, '1', 2, 1, FALSO, FALSO, '1'},
        {ENTE_ZONA_DIBUJO, '2', 2, 3, FALSO, FALSO, '2'},
        {ENTE_ZONA_MENU, '1', 2, 1, CIERTO, FALSO, '1'},
        {ENTE_ZONA_ESTADO, '0', 2, 0, CIERTO, FALSO, '0'},
        {ENTE_ZONA_DIBUJO, '1', -1, 0, FALSO, CIERTO, -1},   // the option being ended
    };
    s_punto = {2.5, -1};
    for (const auto &c : casos) {
        s_zona = c.zona;
        evtOpc *e = opc_crea_evento(nullptr, c.opcion, nullptr, c.tecla, FALSO);
        EXPECT_EQ(evtopc_Tipo(e), c.tipo) << c.tecla;
        EXPECT_EQ(evtopc_SinPunto(e), c.sinPunto) << c.zona;
        EXPECT_EQ(evtopc_Finalizar(e), c.finalizar);
        EXPECT_EQ(e->tecla, c.clave);
        double x, y;
        evtopc_Punto(e, &x, &y);
        // An event without a point reads back 0, although the shell still reports 2.5.
        EXPECT_EQ(x, c.sinPunto ? 0 : 2.5);
        EXPECT_EQ(e->magnitudCalculadora, DBL_MAX);
        evtopc_Libera(e);
    }
}

TEST_F(Opciones, LineaComienzaEntraUnSegmentoYTermina)
{
    EXPECT_EQ(linea('0', 0, 0), 0);       // the first call only starts
    EXPECT_EQ(registro_texto(), "Comenzar");
    EXPECT_EQ(linea('1', 1, 1), 0);       // the first point: nothing completed yet
    EXPECT_EQ(opclin_hay_primer_punto(), 1);
    // A pass with key '0' moves the pointer without entering anything, so (2,1) is missing from
    // the log checked below.
    EXPECT_EQ(linea('0', 2, 1), 0);
    EXPECT_EQ(linea('1', 3, 1), 2);       // the segment entered
    EXPECT_EQ(linea('2', 3, 1), -1);      // second button without a point ends
    EXPECT_EQ(registro_texto(), "Comenzar P(1,1) P(3,1) Terminar");
    registro_llamadas().clear();
    // The previous pass returned -1, so the same option number must call Comenzar again.
    EXPECT_EQ(linea('0', 0, 0), 0);       // a fresh receiver
    EXPECT_EQ(registro_texto(), "Comenzar");
}

TEST_F(Opciones, FinDesdeFueraRechazadoLiberaYLaSiguienteOpcionEmpiezaDeNuevo)
{
    // These two passes leave a line with its first point entered, the state that must not survive
    // the forced end.
    linea('0', 0, 0);
    linea('1', 1, 1);
    s_acepta_fin = 0;                     // the command refuses its end
    // The result is -1 even though terminar returns 0: an end asked from outside is not held back
    // by the refusal.
    EXPECT_EQ(linea('0', 0, 0, -1), -1);
    registro_llamadas().clear();
    // A receiver left over from option 3 would not log Comenzar2, and its first point would still
    // be reported below.
    EXPECT_EQ(linea('0', 0, 0, 4, comenzar2), 0);   // the new command's own callbacks
    EXPECT_EQ(registro_texto(), "Comenzar2");
    EXPECT_EQ(opclin_hay_primer_punto(), 0);
}

TEST_F(Opciones, SeleccionMoverYTresPuntos)
{
    auto sel = [](char t, double x) {
        s_punto = {x, 0};
        return opcsel_opcion_seleccion(nullptr, t, 1, nullptr, comenzar, terminar, selecciona, boton2, nullptr, nullptr,
                                       nullptr, nullptr);
    };
    EXPECT_EQ(sel('0', 0), 0);
    EXPECT_EQ(sel('1', 5), 2);            // an element selected
    // The log shows the order: boton2 runs first and, as it returns 1, terminar is asked next.
    EXPECT_EQ(sel('2', 5), -1);           // the second button ends (it accepts)
    EXPECT_EQ(registro_texto(), "Comenzar Sel(5,0) B2 Terminar");
    registro_llamadas().clear();

    auto mueve = [](char t, double x) {
        s_punto = {x, 0};
        return opcmue_opcion_mover(nullptr, t, 1, nullptr, comenzar, terminar, nullptr, punto_k, punto_k, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    EXPECT_EQ(mueve('0', 0), 0);
    EXPECT_EQ(mueve('1', 1), 0);          // picked: nothing was held before
    // Returning 2 reports a completed step, not an end; the move option stays open and is ended
    // explicitly below.
    EXPECT_EQ(mueve('1', 4), 2);          // placed
    s_punto = {0, 0};
    // Called directly because the lambda always passes option 1, and ending needs -1.
    EXPECT_EQ(opcmue_opcion_mover(nullptr, '0', -1, nullptr, comenzar, terminar, nullptr, punto_k, punto_k, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    // Drops what the move option logged, so the final comparison sees only the three-point calls.
    registro_llamadas().clear();

    auto tres = [](char t, double x) {
        s_punto = {x, 0};
        return opc3p_opcion_3puntos(nullptr, t, 1, nullptr, comenzar, terminar, nullptr, punto_k, punto_k, punto_k,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    EXPECT_EQ(tres('0', 0), 0);
    EXPECT_EQ(tres('1', 1), 0);
    EXPECT_EQ(tres('1', 2), 0);
    // The presses at x = 1, 2 and 3 give 0, 0 and 2, and the log has no Terminar, since completing
    // the points does not end the option.
    EXPECT_EQ(tres('1', 3), 2);           // the third point completes
    EXPECT_EQ(registro_texto(), "Comenzar P(1,0) P(2,0) P(3,0)");
}

}   // namespace
