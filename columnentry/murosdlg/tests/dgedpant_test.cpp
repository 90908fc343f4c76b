// Tests of the placed shear-wall dialog by scripted events: the type popup
// with the base kind and the placed wall's point that follow it, the angle
// and the reference typed, the type editor opened from it (a deleted last
// type, every type deleted), and cancel leaving the job as it was.
#include "dgedpant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "entpant.h"
#include "prueba_tipos_pantalla.h"

namespace {

class Dgedpant : public PruebaTiposPantalla {
protected:
    void SetUp() override
    {
        PruebaTiposPantalla::SetUp();
        dgedpant_pon_observador(guion_observador);
        guion_reinicia(true);   // the editor's events take the next steps
        entpant_pon_observador(guion_observador);
        a = recta("A");                 // from the foundation
        b = recta("B", 1, 4);           // from group 1
    }
    void TearDown() override
    {
        dgedpant_pon_observador(nullptr);
        entpant_pon_observador(nullptr);
        PruebaTiposPantalla::TearDown();
    }
    void guion(std::function<void(qdlog)> f) { guion_prueba().pasos.push_back(std::move(f)); }
    // A copy of a new wall of type t, as the mode hands it.
    geoUsada_t nueva(uint16_t t)
    {
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = t;
        u.pantUsada.cimentacion_o_apeo = 'C';
        return u;
    }
    uint16_t a = 0, b = 0;
};

// A founded wall on a type above the foundation goes on a transfer; back
// on a type from the foundation it keeps that kind.  The group names
// follow the type.
TEST_F(Dgedpant, ElTipoCambiaElArranque)
{
    geoUsada_t u = nueva(a);
    std::vector<char> bases;
    std::vector<std::string> grupos;
    guion([&](qdlog d) {
        grupos.push_back(texto(d, 14));
        elige(d, 4, 1);
        bases.push_back(u.pantUsada.cimentacion_o_apeo);
        grupos.push_back(texto(d, 14));
        elige(d, 4, 0);
        bases.push_back(u.pantUsada.cimentacion_o_apeo);
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(dgedpant_ejecuta_dialogo(&o, -1, &u), 1);
    EXPECT_EQ(bases, (std::vector<char>{'A', 'A'}));
    EXPECT_EQ(u.geoTipo, a);
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_NE(grupos[0], grupos[1]);
    obra_libera_geousada(&o, &u);
}

// An angle of 190 leaves the one before; -45 is stored and shown as "-45";
// 12.5 shows "12.5".  A reference another wall has is put back.
TEST_F(Dgedpant, AnguloYReferencia)
{
    coloca(a, "W1", 10, 10);
    geoUsada_t u = nueva(a);
    cad_libera(u.pantUsada.ref);
    u.pantUsada.ref = cad_duplica("W2");
    std::vector<std::string> vistos;
    double giro = 0;
    guion([&](qdlog d) {
        vistos.push_back(teclea(d, 9, "-45"));
        vistos.push_back(teclea(d, 9, "190"));
        giro = u.pantUsada.giro;
        vistos.push_back(teclea(d, 9, "12.5"));
        vistos.push_back(teclea(d, 9, "1e"));
        vistos.push_back(teclea(d, 7, "W1"));
        vistos.push_back(teclea(d, 7, ""));
        vistos.push_back(teclea(d, 7, "W3"));
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(dgedpant_ejecuta_dialogo(&o, -1, &u), 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"-45", "-45", "12.5", "12.5", "W2", "W2", "W3"}));
    EXPECT_NEAR(giro, -M_PI / 4, 1e-12);
    EXPECT_STREQ(u.pantUsada.ref, "W3");
    obra_libera_geousada(&o, &u);
}

// A placed wall's point follows the new type's groups while the dialog
// runs; a cancel puts it back in its own type's groups.
TEST_F(Dgedpant, CancelarDevuelveElPuntoASusGrupos)
{
    const uint16_t w = coloca(a, "W1", 10, 10);
    const uint16_t punto = o.pantallas->geoUsada[w].pantUsada.punto;
    const std::vector<uint16_t> antes = grupos_del_punto(punto);
    geoUsada_t u;
    obra_copia_geousada(&u, &o.pantallas->geoUsada[w], &o);
    std::vector<uint16_t> durante;
    guion([&](qdlog d) {
        elige(d, 4, 1);
        durante = grupos_del_punto(punto);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(dgedpant_ejecuta_dialogo(&o, w, &u), 0);
    EXPECT_EQ(durante, (std::vector<uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(antes, (std::vector<uint16_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(grupos_del_punto(punto), antes);
    obra_libera_geousada(&o, &u);
}

// The type editor from item 17: a new wall on the last type, which the
// editor deletes, goes on the new last type; deleting every type ends the
// dialog with message 282 and result 0.
TEST_F(Dgedpant, ElEditorDeTipos)
{
    geoUsada_t u = nueva(b);
    guion([&](qdlog d) { pulsa(d, 17); });
    guion([&](qdlog d) {   // the editor, on type B
        pulsa(d, ENTPANT_BORRA_TIPO);
        dlg_TerminaDlog(1);
    });
    guion([&](qdlog) { dlg_TerminaDlog(1); });
    EXPECT_EQ(dgedpant_ejecuta_dialogo(&o, -1, &u), 1);
    EXPECT_TRUE(dgedpant_tipos_cambiados());
    EXPECT_EQ(o.pantallas->numGeoTipo, 1);
    EXPECT_EQ(u.geoTipo, 0);
    obra_libera_geousada(&o, &u);

    u = nueva(0);
    guion_reinicia(true);
    guion([&](qdlog d) { pulsa(d, 17); });
    guion([&](qdlog d) {
        pulsa(d, ENTPANT_BORRA_TIPO);
        dlg_TerminaDlog(0);
    });
    std::string mensajes;
    int16_t r = -1;
    mensajes = prueba_mensajes_test(unidad, [&] { r = dgedpant_ejecuta_dialogo(&o, -1, &u); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(o.pantallas->numGeoTipo, 0);
    EXPECT_NE(mensajes.find("ninguna geometr"), std::string::npos) << mensajes;
    // its type is gone: the wall's own data only, as the mode frees them
    cad_libera(u.pantUsada.ref);
    if (u.pantUsada.desplRotulos != NULL) mem_free(u.pantUsada.desplRotulos);
}

// The type's plan (item 16) shows the straight leaf's two faces as lines
// across the item, and the span scheme (item 5) is drawn.
TEST_F(Dgedpant, LosDibujosDelDialogo)
{
    geoUsada_t u = nueva(a);
    int tipo = -1, esquema = -1;
    guion([&](qdlog d) {
        tipo = lineas_horizontales(d, 16);
        esquema = tinta_en_item(d, 5);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(dgedpant_ejecuta_dialogo(&o, -1, &u), 0);
    EXPECT_GE(tipo, 2);   // the leaf's two faces
    EXPECT_GT(esquema, 0);
    obra_libera_geousada(&o, &u);
}

}  // namespace
