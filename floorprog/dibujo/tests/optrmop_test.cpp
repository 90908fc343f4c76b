// Tests of the numbering and grouping operation on the panel editing's test
// job (a one-way panel on the left, two solid slabs on the right): slab
// numbers in order, a repeated number refused, one-way and hollow-core
// panels grouped under the current text with its advance, removal, the
// label moved and put back, and the dialog's next number kept in bounds.
#include "optramad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../panyos/tests/prueba_panyos_obra.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "tramada.h"

namespace {

class Bandas : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        optrm_reinicia();
        optrm_pon_modo_grupos(FALSO);
        optrm_pon_siguiente_numero(1);
        optrm_pon_estado_operacion(0);
        snprintf(pl_textoTramada(pl_), 4, "A");
    }
    void TearDown() override
    {
        optrm_numerar_y_agrupar('0', -1, pl_);
        optrm_pon_modo_grupos(FALSO);
        optrm_reinicia();
        PanyosObra::TearDown();
    }
    int asigna(char tecla, double x, double y)
    {
        s_prueba_pa_zona = ENTE_ZONA_DIBUJO;
        s_prueba_pa_punto = {x, y};
        return optrm_asigna_tramada(tecla, 0, pl_);
    }
    int mueve(char tecla, double x, double y)
    {
        s_prueba_pa_zona = ENTE_ZONA_DIBUJO;
        s_prueba_pa_punto = {x, y};
        return optrm_mueve_etiqueta(tecla, 0, 0, pl_);
    }
    std::string grupo(panyo_t *pa)
    {
        const tramada_t *t = tram_busca_numero(pa_id_tramada(pa), pl_);
        return t != NULL ? t->texto : "";
    }
};

// Two slabs clicked with the next number 5 get 5 and 6 and the next is 7;
// with the next number put back to 5 the second slab is refused (it keeps
// 6) and the next number still moves on.  Each change is one undo step.
TEST_F(Bandas, NumerosDeLosas)
{
    const std::vector<uint8_t> antes = prueba_bytes_planta(pl_);
    ASSERT_FALSE(antes.empty());
    optrm_pon_estado_operacion(1);
    optrm_pon_siguiente_numero(5);
    EXPECT_EQ(asigna('1', 4.5, 1.0), 2);
    EXPECT_EQ(unre_texto_UNDO(), texto("#18#"));
    EXPECT_EQ(asigna('1', 4.5, 4.0), 2);
    EXPECT_EQ(grupo(abajo), "5");
    EXPECT_EQ(grupo(arriba), "6");
    EXPECT_EQ(optrm_siguiente_numero(), 7);
    optrm_pon_siguiente_numero(5);
    EXPECT_EQ(asigna('1', 4.5, 4.0), 2);
    EXPECT_EQ(grupo(arriba), "6");
    EXPECT_EQ(optrm_siguiente_numero(), 6);
    // a click outside every panel, or on a one-way panel with group mode
    // off, changes nothing
    EXPECT_EQ(asigna('1', 20.0, 20.0), 0);
    EXPECT_EQ(asigna('1', 1.5, 2.5), 0);
    EXPECT_EQ(pa_id_tramada(izquierda), 0);
    unre_deshacer();
    unre_deshacer();
    unre_deshacer();
    const punto_t enAbajo = {4.5, 1.0};
    EXPECT_EQ(pa_id_tramada(pa_busca_panyo_en_punto(&enAbajo, pl_panyos(ope_GrupoActual))), 0);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), antes);   // the floor as it was
}

// With group mode on, a one-way panel joins the group of the current text,
// its label at the click; the ending button advances the text (A to B, A9
// to A10, AZ to BA).  Removing takes it out.
TEST_F(Bandas, BandasDeUnidireccionales)
{
    optrm_pon_modo_grupos(CIERTO);
    optrm_pon_estado_operacion(1);
    EXPECT_EQ(asigna('1', 1.0, 1.0), 2);
    EXPECT_EQ(grupo(izquierda), "A");
    EXPECT_EQ(optrm_estado_operacion(), 11);
    int16_t dx = 0, dy = 0;
    pa_pos_texto(izquierda, &dx, &dy);
    EXPECT_TRUE(dx != 0 || dy != 0);   // the clicked point
    EXPECT_EQ(asigna('2', 1.0, 1.0), 1);
    EXPECT_STREQ(pl_textoTramada(pl_), "B");
    for (auto [desde, hasta] : {std::pair<const char *, const char *>{"A9", "A10"}, {"AZ", "BA"}}) {
        snprintf(pl_textoTramada(pl_), 4, "%s", desde);
        optrm_pon_estado_operacion(11);
        EXPECT_EQ(asigna('2', 1.0, 1.0), 1);
        EXPECT_STREQ(pl_textoTramada(pl_), hasta) << desde;
    }
    optrm_pon_estado_operacion(2);
    EXPECT_EQ(asigna('1', 1.0, 1.0), 2);
    EXPECT_EQ(pa_id_tramada(izquierda), 0);
    // undoing the removal gives back the floor with the panel in group A
    const std::vector<uint8_t> sinGrupo = prueba_bytes_planta(pl_);
    unre_deshacer();
    const std::vector<uint8_t> conGrupo = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_NE(conGrupo, sinGrupo);
    unre_rehacer();
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), sinGrupo);
}

// A label picked and followed by the pointer goes back to its automatic
// place when the ending button comes before the drop; dropped, it keeps
// the point.
TEST_F(Bandas, MoverEtiqueta)
{
    snprintf(pl_textoTramada(pl_), 4, "A");
    EXPECT_EQ(mueve('1', 1.5, 2.5), 0);   // picked
    EXPECT_EQ(mueve('0', 1.0, 1.0), 0);   // followed
    EXPECT_EQ(mueve('2', 1.0, 1.0), 0);   // put back
    int16_t dx = 5, dy = 5;
    pa_pos_texto(izquierda, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(mueve('2', 1.0, 1.0), 1);   // nothing picked: the action ends
    EXPECT_EQ(mueve('1', 1.5, 2.5), 0);
    EXPECT_EQ(mueve('1', 1.0, 4.0), 2);
    punto_t p;
    pa_punto_texto(izquierda, &p);
    EXPECT_NEAR(p.x, 1.0, 0.01);
    EXPECT_NEAR(p.y, 4.0, 0.01);
}

// The dialog: a next number typed as 1500 is kept at 999 when accepted;
// the current text is taken from the dialog.
TEST_F(Bandas, DialogoDelSiguienteNumero)
{
    const int r = con_dialogo({[] {
                                  qdlog q = dlg_GetDlogPtr();
                                  if (q == nullptr) return;
                                  dlg_SetTextoItem(q, dlg_GetItem(q, 3), "1500");
                                  dlg_SetTextoItem(q, dlg_GetItem(q, 2), "C1");
                                  dlg_TerminaDlog(2);
                              }},
                              [this] { return optrm_numerar_y_agrupar('0', 0, pl_); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(optrm_siguiente_numero(), 999);
    EXPECT_STREQ(pl_textoTramada(pl_), "C1");
    EXPECT_EQ(optrm_estado_operacion(), 1);
}

}  // namespace

namespace {

// A floor that holds 255 groups refuses a new one: the slab keeps its
// group, and a label dropped outside its panel goes back to its automatic
// place.
TEST_F(Bandas, SinSitioParaOtraBandaYEtiquetaFuera)
{
    pl_->tramadas = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 1; i <= 255; i++) {
        char t[8];
        snprintf(t, sizeof t, "G%d", i);
        tram_anyade(t, (BYTE)i, pl_->tramadas);
    }
    optrm_pon_estado_operacion(1);
    optrm_pon_siguiente_numero(5);
    EXPECT_EQ(asigna('1', 4.5, 1.0), 2);
    EXPECT_EQ(pa_id_tramada(abajo), 0);
    EXPECT_EQ(tram_cuenta(pl_), 255u);

    EXPECT_EQ(mueve('1', 1.5, 2.5), 0);   // the one-way panel's label picked
    EXPECT_EQ(mueve('1', 20.0, 20.0), 2);   // dropped outside it
    int16_t dx = 5, dy = 5;
    pa_pos_texto(izquierda, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

}  // namespace
