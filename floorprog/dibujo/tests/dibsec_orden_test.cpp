// Tests of the sections command on the panel editing's test job (group 2,
// beams at y = 0, 2.5 (x 3..6) and 5, and at x = 0, 3, 6), by scripted
// events on a headless plan screen: the dialog's buttons and options, new
// unnamed and named sections and dimension lines, placing, modify by the
// middle and by an end, delete, cancel and leave on every path; each edit
// one undo step that gives the floor back as it was, redo as it became; the
// undo stack never left with an open step; the screen left as it was.
#include "dibsec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../../panyos/tests/prueba_panyos_obra.h"
#include "atrib.h"
#include "bucledlg.h"
#include "cap.h"
#include "dialogos.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "undoredo.h"

namespace {

class OrdenSecciones : public PanyosObra {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PanyosObra::SetUp();
        ds_reinicia();
        pantalla_planta_abre(&pantalla_);
        punto_t o = {-2, -2}, e = {8, 7};
        esc_CambiaVentanaPantalla(&o, &e);
        pantalla_planta_blanco();
        res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
        conv_carga_textos();
    }
    void TearDown() override
    {
        ds_secciones('0', -1, ope_GrupoActual);
        ds_reinicia();
        conv_libera_textos();
        res_CierraRecursos();
        pantalla_planta_cierra(&pantalla_);
        PanyosObra::TearDown();
    }
    static int ev(char tecla, double x, double y)
    {
        s_prueba_pa_zona = ENTE_ZONA_DIBUJO;
        s_prueba_pa_punto = {x, y};
        return ds_secciones(tecla, 25, ope_GrupoActual);
    }
    // The event that shows the dialog, its user's clicks on the items given.
    static int dialogo(std::vector<int16_t> clics)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([clics] {
            if (dlg_GetDlogPtr() == nullptr) return;
            for (int16_t id : clics) GuionPrueba::clic_id(id);
        });
        guion.paso([] {
            if (dlg_GetDlogPtr() != nullptr) dlg_TerminaDlog(0);
        });
        return ev('0', 7.5, 6.5);
    }
    static int lineas() { return ds_num_lineas(ope_GrupoActual); }
    static linsec_t *linea(int i) { return ds_linea(ope_GrupoActual, i); }
    static int tinta() { return pantalla_planta_tinta(-2, -2, 8, 7); }
    // Undo gives the floor as it was, redo as it became; no step left open.
    void deshace_y_rehace(const std::vector<uint8_t> &antes, const char *que)
    {
        EXPECT_EQ(unre_pila()->ultimo_texto, nullptr) << que;
        const std::vector<uint8_t> despues = prueba_bytes_planta(ope_GrupoActual);
        ASSERT_NE(antes, despues) << que;
        unre_deshacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), antes) << que;
        unre_rehacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), despues) << que;
        // the plan painted again over the floor put back, as the program does
        pantalla_planta_blanco();
        ds_redibuja(vplan_salida_actual(), ope_GrupoActual);
    }
};

// Unnamed sections: two clicks make a folded section of one undo step, the
// command stays ready for the next; a dimension line likewise.  Leaving the
// command takes every drawing of it off the screen.
TEST_F(OrdenSecciones, NuevaSeccionSinNombreYLineaDeCotas)
{
    const std::vector<uint8_t> antes = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_EQ(dialogo({5, 8, 0}), 0);   // unnamed, long slabs interrupted, new section
    EXPECT_EQ(s_modo, 1);
    EXPECT_EQ(s_tipoSec, 0);
    EXPECT_EQ(ev('1', 1, 1), 0);
    EXPECT_EQ(ev('0', 4, 1), 0);
    EXPECT_EQ(ev('1', 1, 1), 0);   // the first point again: refused
    EXPECT_EQ(ev('1', 5, 1), 2);
    ASSERT_EQ(lineas(), 1);
    EXPECT_EQ(linea(1)->tipo, LS_SECCION_ABATIDA);
    EXPECT_EQ(linea(1)->estilo, -1);   // with dimensions
    EXPECT_EQ(s_modo, 1);
    EXPECT_EQ(unre_texto_UNDO(), texto("#1211#"));
    deshace_y_rehace(antes, "seccion");
    const std::vector<uint8_t> conSeccion = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_EQ(ev('2', 5, 1), 1);   // right click, nothing pending: back to the dialog
    EXPECT_EQ(s_modo, -1);
    EXPECT_EQ(dialogo({1}), 0);   // new dimension line
    EXPECT_EQ(ev('1', -1, 4), 0);
    EXPECT_EQ(ev('1', 7, 4), 2);
    ASSERT_EQ(lineas(), 2);
    EXPECT_EQ(linea(2)->tipo, LS_COTA);
    deshace_y_rehace(conSeccion, "cota");
    EXPECT_EQ(ds_secciones('0', -1, ope_GrupoActual), -1);
    EXPECT_EQ(s_modo, 0);
    EXPECT_EQ(tinta(), 0);
    EXPECT_EQ(atr_Pendientes(), 0);
}

// A named section along the line: after its second click it follows into
// placement; a third click within 0.1 m of its line beeps and is refused;
// a valid one names it "A", places it and proposes "B".  Cancelling a
// placement deletes the line and goes back to new sections; leaving during
// one deletes it too.  Neither leaves an undo step.
TEST_F(OrdenSecciones, SeccionConNombreColocadaCanceladaYAbandonada)
{
    const std::vector<uint8_t> antes = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_EQ(dialogo({6, 11, 0}), 0);   // named, drawn horizontal
    EXPECT_EQ(s_tipoSec, 2);
    ev('1', 1, 1);
    EXPECT_EQ(ev('1', 5, 1), 2);
    EXPECT_EQ(s_modo, 10);
    ev('0', 3, 1.05);
    EXPECT_EQ(ev('1', 3, 1.05), 0);   // too near its line
    EXPECT_EQ(s_modo, 10);
    EXPECT_EQ(ev('1', 3, -1.5), 2);
    ASSERT_EQ(lineas(), 1);
    EXPECT_EQ(linea(1)->tipo, LS_SECCION_SITUADA);
    EXPECT_STREQ(linea(1)->ref, "A");
    EXPECT_EQ(linea(1)->orientacion, 0);
    EXPECT_DOUBLE_EQ(linea(1)->pos.y, -1.5);
    EXPECT_STREQ(s_siguienteRef, "B");
    EXPECT_EQ(s_modo, 1);
    deshace_y_rehace(antes, "colocada");
    const std::vector<uint8_t> colocada = prueba_bytes_planta(ope_GrupoActual);
    const int pasos = unre_pila()->indice;
    // cancelled during placement
    ev('1', 1, 4);
    ev('1', 5, 4);
    EXPECT_EQ(lineas(), 2);
    EXPECT_EQ(ev('2', 3, 3), 1);
    EXPECT_EQ(lineas(), 1);
    EXPECT_EQ(s_modo, 1);
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr);
    EXPECT_EQ(unre_pila()->indice, pasos);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), colocada);

    // left during placement
    ev('1', 1, 4);
    ev('1', 5, 4);
    EXPECT_EQ(ds_secciones('0', -1, ope_GrupoActual), -1);
    EXPECT_EQ(lineas(), 1);
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr);
    EXPECT_EQ(unre_pila()->indice, pasos);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), colocada);
    EXPECT_EQ(tinta(), 0);
}

// When no free name follows the one proposed, placing is refused with a
// beep and a message on the status line, and the dialog comes back; nothing
// is left of the line, no undo step.
TEST_F(OrdenSecciones, SinNombreLibreNoSeColoca)
{
    dialogo({6, 13, 0});
    ev('1', 1, 1);
    ev('1', 5, 1);
    strcpy(linea(1)->ref, "ZZZ");   // an earlier section holds the only name left
    snprintf(s_siguienteRef, sizeof s_siguienteRef, "ZZZ");
    EXPECT_EQ(ev('1', 3, -1.5), 1);
    EXPECT_EQ(s_modo, -1);
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr);
    EXPECT_EQ(dialogo({}), -1);   // the dialog is back
}

// Modify: a click near the middle moves the whole line parallel to itself;
// one near an end stretches that end, the other fixed.  Cancelling a move
// puts the line back and leaves no step.  Delete removes the nearest line;
// deleting the only one leaves an empty row.
TEST_F(OrdenSecciones, ModificaMueveEstiraYBorra)
{
    dialogo({5, 0});
    ev('1', 1, 1);
    ev('1', 5, 1);
    ev('2', 5, 1);
    const std::vector<uint8_t> creada = prueba_bytes_planta(ope_GrupoActual);
    dialogo({2});   // modify
    EXPECT_EQ(s_modo, 3);
    ev('1', 3.0, 1.1);   // near the middle of the cut
    EXPECT_EQ(s_modo, 6);
    ev('0', 3.0, 2.0);
    EXPECT_EQ(ev('1', 3.0, 2.0), 2);
    EXPECT_EQ(s_modo, 3);
    EXPECT_DOUBLE_EQ(linea(1)->org.y, 2.0);
    EXPECT_DOUBLE_EQ(linea(1)->ext.y, 2.0);
    EXPECT_DOUBLE_EQ(linea(1)->org.x, 1.0);
    deshace_y_rehace(creada, "mueve");
    const std::vector<uint8_t> movida = prueba_bytes_planta(ope_GrupoActual);
    // stretched by its end: org fixed
    const punto_t fin = linea(1)->finCorte;
    ev('1', fin.x, fin.y);
    EXPECT_EQ(s_modo, 3);
    ev('0', 5.5, 3.0);
    EXPECT_EQ(ev('1', 5.5, 3.0), 2);
    EXPECT_DOUBLE_EQ(linea(1)->org.x, 1.0);
    EXPECT_DOUBLE_EQ(linea(1)->org.y, 2.0);
    EXPECT_DOUBLE_EQ(linea(1)->ext.x, 5.5);
    EXPECT_DOUBLE_EQ(linea(1)->ext.y, 3.0);
    EXPECT_EQ(unre_texto_UNDO(), texto("#1212#"));
    deshace_y_rehace(movida, "estira");
    const std::vector<uint8_t> estirada = prueba_bytes_planta(ope_GrupoActual);
    // a move cancelled: back in its place, no step
    const int pasos = unre_pila()->indice;
    const punto_t a = linea(1)->iniCorte, b = linea(1)->finCorte;
    ev('1', (a.x + b.x) / 2, (a.y + b.y) / 2);
    EXPECT_EQ(s_modo, 6);
    ev('0', 3.0, 4.0);
    EXPECT_EQ(ev('2', 3.0, 4.0), 1);
    EXPECT_EQ(s_modo, 3);
    EXPECT_EQ(unre_pila()->indice, pasos);
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), estirada);
    // delete
    ev('2', 3.0, 4.0);
    dialogo({3});
    EXPECT_EQ(ev('1', 20, 20), 2);
    ASSERT_NE(pl_lineasSec(ope_GrupoActual), nullptr);
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(unre_texto_UNDO(), texto("#1213#"));
    deshace_y_rehace(estirada, "borra");
    EXPECT_EQ(ev('1', 20, 20), 0);   // nothing left to delete: nothing done
    EXPECT_EQ(ds_secciones('0', -1, ope_GrupoActual), -1);
    EXPECT_EQ(tinta(), 0);
}

// Holding the pointer still for 30 events while moving shows the line with
// its cut at the trial place; moving again takes the image off.
TEST_F(OrdenSecciones, ImagenDePruebaTras30EventosQuietos)
{
    dialogo({5, 0});
    ev('1', 1, 1);
    ev('1', 5, 1);
    ev('2', 5, 1);
    dialogo({2});
    ev('1', 3.0, 1.1);
    ev('0', 3.0, 4.0);
    const int banda = tinta();
    for (int i = 0; i < 29; i++) ev('0', 3.0, 4.0);
    EXPECT_EQ(tinta(), banda);
    ev('0', 3.0, 4.0);
    EXPECT_NE(tinta(), banda);   // the cut drawn in place of the band
    ev('0', 3.0, 4.5);
    ev('2', 3.0, 4.5);
    EXPECT_EQ(ds_secciones('0', -1, ope_GrupoActual), -1);
    EXPECT_EQ(tinta(), 0);
}

// State 99 (the references command's move) with a line that is gone is
// refused and the command goes back to its dialog; with the line it moves
// it in one step and returns to state 0.
TEST_F(OrdenSecciones, Estado99)
{
    dialogo({5, 0});
    ev('1', 1, 1);
    ev('1', 5, 1);
    ev('2', 5, 1);
    ds_secciones('0', -1, ope_GrupoActual);
    const std::vector<uint8_t> antes = prueba_bytes_planta(ope_GrupoActual);
    ds_pon_linea_actual(7);
    s_modo = 99;
    EXPECT_EQ(ev('1', 3, 3), 1);
    EXPECT_EQ(s_modo, -1);
    s_modo = 99;
    ds_pon_linea_actual(1);
    ev('0', 3, 3);
    EXPECT_EQ(ev('1', 3, 3), 2);
    EXPECT_EQ(s_modo, 0);
    EXPECT_DOUBLE_EQ(linea(1)->org.y, 3.0);
    deshace_y_rehace(antes, "99");
}

// The dialog cancelled ends the command.
TEST_F(OrdenSecciones, DialogoCanceladoTermina)
{
    EXPECT_EQ(dialogo({}), -1);
    EXPECT_EQ(s_modo, 0);
    EXPECT_EQ(tinta(), 0);
}

}   // namespace
