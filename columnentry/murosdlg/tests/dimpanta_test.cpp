// Tests of the segment thickness dialog, by scripted edits of its list:
// the rows it shows, the rules that keep each side from growing upwards
// and every total within 0.1 to 0.5 m, the rounding to 0.005 m and back to
// whole millimetres, and cancel.
#include "dimpanta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listaitm.h"
#include "prueba_empujes.h"

namespace {

// One scripted cell edit. Row 0 is the top floor, so with three floors row 2 is index 0 of the
// thickness vectors; column 1 is the left side and column 2 the right. The value is in metres,
// while the vectors hold millimetres.
struct Edicion {
    int16_t fila, col;
    float valor;
};

// The queda_ vectors are the thicknesses expected after accepting, in the same floor order as the
// input.
struct Caso {
    const char *que;
    std::vector<uint16_t> izq, der;   // lowest floor first
    std::vector<Edicion> ediciones;
    std::vector<uint16_t> queda_izq, queda_der;
};

class Dimpanta : public PruebaEmpujes {
protected:
    void SetUp() override
    {
        PruebaEmpujes::SetUp();
        dimpanta_pon_observador(observador_empujes);
    }
    void TearDown() override
    {
        dimpanta_pon_observador(nullptr);
        PruebaEmpujes::TearDown();
    }
    // Calls the list's own change callback with the address of the value, so the dialog's rules
    // run without simulated typing. The value is a by-value copy, which keeps the const case table
    // out of the callback's reach.
    static void edita(qdlog d, int16_t fila, int16_t col, float v)
    {
        qlista l = li_Lista(dlg_GetItem(d, 1));
        l->funcCambio(1, fila, col, &v);
    }
};

// Three floors of 100 / 100 mm show floors 3, 2, 1 with 0.1 in both
// columns.
TEST_F(Dimpanta, TresPlantasDe100)
{
    std::vector<uint16_t> a = {100, 100, 100}, b = {100, 100, 100};
    std::vector<std::string> celdas;
    int lineas = 0;
    // Queued before the dialog opens, because the call below returns only after a step has ended
    // it. The captured locals outlive that call.
    pasos().push_back([&](qdlog d) {
        qitem l = dlg_GetItem(d, 1);
        lineas = li_GetNumLineas(l);
        for (int16_t f = 0; f < 3; f++)
            for (int16_t c = 0; c < 3; c++) celdas.push_back(li_TextoCelda(l, f, c));
        dlg_TerminaDlog(1);
    });
    dimpanta_edita_anchos(3, 0, a.data(), b.data(), 1.0, 0.0);
    EXPECT_EQ(lineas, 3);
    EXPECT_EQ(celdas, (std::vector<std::string>{"3", "0.100", "0.100", "2", "0.100", "0.100", "1", "0.100", "0.100"}));
    EXPECT_EQ(a, (std::vector<uint16_t>{100, 100, 100}));
}

TEST_F(Dimpanta, LasReglasDeLasEdiciones)
{
    // Limits apply to left plus right on a floor. Lowering floor 2 to 0.05 beside a 40 mm right
    // side would total 90 mm, under 100, so the whole edit is dropped, floor 3 included. With a
    // right side of 0, 0.502 rounds to 500 mm and fits, while 0.51 exceeds the maximum.
    const Caso casos[] = {
        {"subir la planta baja", {100, 100, 100}, {100, 100, 100}, {{2, 1, 0.3f}}, {300, 100, 100}, {100, 100, 100}},
        {"subir la de arriba sube las de abajo", {100, 100, 100}, {100, 100, 100}, {{0, 1, 0.3f}},
         {300, 300, 300}, {100, 100, 100}},
        {"bajar una intermedia baja las de encima", {200, 200, 200}, {100, 100, 100}, {{1, 1, 0.05f}},
         {200, 50, 50}, {100, 100, 100}},
        {"bajar fuera de los totales no cambia nada", {200, 200, 200}, {40, 40, 40}, {{1, 1, 0.05f}},
         {200, 200, 200}, {40, 40, 40}},
        {"0.502 queda en 0.5 si los totales lo dejan", {100, 100, 100}, {0, 0, 0}, {{2, 1, 0.502f}},
         {500, 100, 100}, {0, 0, 0}},
        {"0.51 se rechaza", {100, 100, 100}, {0, 0, 0}, {{2, 1, 0.51f}}, {100, 100, 100}, {0, 0, 0}},
        {"negativo se rechaza", {100, 100, 100}, {100, 100, 100}, {{2, 2, -0.1f}}, {100, 100, 100}, {100, 100, 100}},
        {"0.105 son 105 mm", {100, 100, 100}, {100, 100, 100}, {{2, 2, 0.105f}}, {100, 100, 100}, {105, 100, 100}},
        {"0.1033 se redondea a 0.105", {100, 100, 100}, {100, 100, 100}, {{2, 2, 0.1033f}}, {100, 100, 100},
         {105, 100, 100}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        // Fresh copies for each case, since accepting writes the result into these arrays.
        std::vector<uint16_t> a = k.izq, b = k.der;
        pasos().push_back([&](qdlog d) {
            for (const Edicion &e : k.ediciones) edita(d, e.fila, e.col, e.valor);
            dlg_TerminaDlog(1);
        });
        dimpanta_edita_anchos(3, 0, a.data(), b.data(), 1.0, 0.0);
        EXPECT_EQ(a, k.queda_izq);
        EXPECT_EQ(b, k.queda_der);
    }
}

TEST_F(Dimpanta, CancelarNoCambiaLosEspesores)
{
    std::vector<uint16_t> a = {100, 100, 100}, b = {100, 100, 100};
    // Both edits are valid: accepted, they would leave 300 on the whole left side and 200 on the
    // right of floor 1, a total of exactly 500. Unchanged arrays therefore come from the cancel,
    // not from a refusal.
    pasos().push_back([&](qdlog d) {
        edita(d, 0, 1, 0.3f);
        edita(d, 2, 2, 0.2f);
        dlg_TerminaDlog(0);
    });
    dimpanta_edita_anchos(3, 0, a.data(), b.data(), 0.0, 1.0);
    EXPECT_EQ(a, (std::vector<uint16_t>{100, 100, 100}));
    EXPECT_EQ(b, (std::vector<uint16_t>{100, 100, 100}));
}

// Item 3 shows the wall-axes symbol: ink inside its frame, and more of it
// for a direction along x than the frame alone leaves (none).
TEST_F(Dimpanta, ElSimboloDeEjes)
{
    std::vector<uint16_t> a = {100}, b = {100};
    // Stays at -1 if the step never runs, which fails the final check.
    int tinta = -1;
    pasos().push_back([&](qdlog d) {
        qitem it = dlg_GetItem(d, 3);
        dlg_RedibujaItem(d, it);
        const rect16_t r = it->ritem;
        // The background is sampled 4 pixels inside the corner, and the count keeps the same
        // margin so the frame is not taken for ink. The symbol must leave this pixel clear, or the
        // comparison would be inverted.
        const plat_color_t fondo = prueba_pixel_dialogo(d, r.left + 4, r.top + 4);
        tinta = 0;
        for (int y = r.top + 4; y < r.bottom - 4; y++)
            for (int x = r.left + 4; x < r.right - 4; x++)
                if (prueba_pixel_dialogo(d, x, y) != fondo) tinta++;
        dlg_TerminaDlog(0);
    });
    dimpanta_edita_anchos(1, 0, a.data(), b.data(), 1.0, 0.0);
    EXPECT_GT(tinta, 20);
}

}   // namespace
