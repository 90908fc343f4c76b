// Tests of the beam end mark toggle on the test job's group 2: the nearer
// end of the nearest beam changes (the exact middle is the end), a beam
// whose ends may not change only beeps and leaves the undo stack as it
// was, two picks at one end restore the mark with two undo steps; and the
// menu row driven by pointer events.
#include "marext.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "prueba_revision_vigas.h"
#include "cap.h"
#include "plat_caja.h"
#include "undoredo.h"
#include "vigopc.h"

namespace {

// The review floor on a plan screen (the beam is drawn as it changes), with
// the pointer of the shell at the point the test gives.
class MarcasExtremo : public RevisionVigas {
protected:
    void SetUp() override
    {
        RevisionVigas::SetUp();
        ente_shell_t sh = {};
        sh.zona_pulsacion = []() -> int16_t { return ENTE_ZONA_DIBUJO; };
        sh.punto_pulsacion = [](punto_t *p) { *p = punto_; };
        sh.punto_pulsacion_tableta = sh.punto_pulsacion;
        ente_registra(&sh);
        punto_t o{-1, -1}, e{7, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        cap_reinicia();
        plat_caja_reinicia();
        vi_ = viga_en(1.5, 0);   // P1-A-P2
        ASSERT_NE(vi_, nullptr);
        o_ = *vi_punto_origen(vi_);
        e_ = *vi_punto_extremo(vi_);
        vi_->conexionOrg = vi_->conexionExt = 0;
        pl_asigna_hayCambios(ope_GrupoActual, 0);
    }
    void TearDown() override
    {
        marext_opcion('0', -1, ope_GrupoActual);
        cap_reinicia();
        ente_reinicia();
        RevisionVigas::TearDown();
    }
    static void pulsa(double x, double y) { punto_ = {x, y}; }
    static inline punto_t punto_ = {0, 0};
    // The point at fraction t from the origin to the end.
    punto_t en(double t) const { return {o_.x + t * (e_.x - o_.x), o_.y + t * (e_.y - o_.y)}; }
    static int pasos_undo()
    {
        const PilaUndoRedo_t *p = unre_pila();
        return p != nullptr ? p->indice : -1;
    }
    static bool abierta() { return unre_pila() != nullptr && unre_pila()->ultimo_texto != nullptr; }
    viga_t *vi_ = nullptr;
    punto_t o_{}, e_{};
};

// The nearer end changes; a point at the same distance from both is the end.
TEST_F(MarcasExtremo, ElExtremoMasCercanoCambia)
{
    struct caso {
        double t;
        int org, ext;
    } casos[] = {{0.1, 1, 0}, {0.5, 0, 1}, {0.9, 0, 1}, {0.49, 1, 0}};
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "t " << c.t);
        vi_->conexionOrg = vi_->conexionExt = 0;
        const punto_t p = en(c.t);
        EXPECT_TRUE(marext_seleccionar(ope_GrupoActual, &p));
        EXPECT_EQ(vi_->conexionOrg, c.org);
        EXPECT_EQ(vi_->conexionExt, c.ext);
        EXPECT_FALSE(abierta());
        EXPECT_EQ(pl_hayCambios(ope_GrupoActual), 1);
        EXPECT_STRNE(unre_texto_UNDO(), "");
    }
}

// A beam type whose ends may not change: the information beep, both marks
// as they were, no step opened or recorded.
TEST_F(MarcasExtremo, TipoProhibidoSoloPita)
{
    vi_seccion(vi_)->tipoViga = VTIPO_6;
    vi_->conexionExt = 1;
    const int antes = pasos_undo();
    const punto_t p = en(0.9);
    EXPECT_FALSE(marext_seleccionar(ope_GrupoActual, &p));
    EXPECT_EQ(vi_->conexionOrg, 0);
    EXPECT_EQ(vi_->conexionExt, 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_FALSE(abierta());
    EXPECT_EQ(pasos_undo(), antes);
    EXPECT_EQ(pl_hayCambios(ope_GrupoActual), 0);
    // the next edit is a step of its own, with its own text
    vi_seccion(vi_)->tipoViga = VPLANA;
    EXPECT_TRUE(marext_seleccionar(ope_GrupoActual, &p));
    EXPECT_FALSE(abierta());
    EXPECT_EQ(vi_->conexionExt, 0);
}

// Two picks at one end: the mark as it was, two steps; undoing both gives
// the marks of each step back.
TEST_F(MarcasExtremo, DosPulsacionesRestauranConDosPasos)
{
    const punto_t p = en(0.2);
    const int antes = pasos_undo();
    EXPECT_TRUE(marext_seleccionar(ope_GrupoActual, &p));
    EXPECT_TRUE(marext_seleccionar(ope_GrupoActual, &p));
    EXPECT_EQ(vi_->conexionOrg, 0);
    EXPECT_EQ(pasos_undo() - std::max(antes, 0), 2);
    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_EQ(viga_en(1.5, 0)->conexionOrg, 1);
    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_EQ(viga_en(1.5, 0)->conexionOrg, 0);
}

// The menu row: its start text on the message line, a click near the end
// of the beam changes that end, and the command stays for the next pick.
TEST_F(MarcasExtremo, LaFilaDelMenuCambiaConLaPulsacion)
{
    const punto_t p = en(0.95);
    pulsa(p.x, p.y);
    marext_opcion(0, 14, ope_GrupoActual);
    marext_opcion(CAP_TECLA_SELECCION, 14, ope_GrupoActual);
    EXPECT_EQ(vi_->conexionExt, 1);
    const punto_t q = en(0.05);
    pulsa(q.x, q.y);
    marext_opcion(CAP_TECLA_SELECCION, 14, ope_GrupoActual);
    EXPECT_EQ(vi_->conexionOrg, 1);
    EXPECT_FALSE(abierta());
}

}  // namespace
