// Tests of the hollow-core manufacturers' library dialog and of the
// manufacturer dialog, on a small library written into the test's drive: the
// tree's lines, what each level offers by mode and switches, adding,
// copying and deleting manufacturers and types (the nested dialogs driven by
// scripted steps), the refusals, the choice of a type, and cancelling that
// leaves the caller's list and the disk as they were.
#include "dgfabalv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "prueba_dialogos_alveo.h"
#include "alvfab.h"
#include "convers.h"
#include "detforj.h"
#include "dgalveop.h"
#include "dgfabric.h"
#include "dialogos.h"
#include "genusfon.h"
#include "prueba_biblioteca_alveo.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "utilbmp.h"
#include "velkdir.h"
#include "velkmsg.h"

namespace {

class Fabricantes : public PruebaDialogosAlveo, public BibliotecaAlveo {
protected:
    qdlog dlg_ = nullptr;
    array_t *fabs_ = nullptr;
    GuionPrueba guion_;
    std::vector<GuionPrueba::paso_t> pasos_;

    void SetUp() override
    {
        unsetenv("NUEVAS_ALVEOPLACAS");
        unsetenv("EDITAR_ALVEOPLACAS");
        PruebaDialogosAlveo::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the type's section measures its texts
        escribe_biblioteca();
        fabs_ = lee_biblioteca();
    }
    void TearDown() override
    {
        guion_.quita();
        if (dlg_ != nullptr) {
            array_t *r = dgfabalv_termina(dlg_, FALSO);
            if (r != nullptr) alveopla_libera_fabricantes(r);
        }
        alveopla_libera_fabricantes(fabs_);
        unsetenv("NUEVAS_ALVEOPLACAS");
        unsetenv("EDITAR_ALVEOPLACAS");
        gen_Termina();   // the glyph files are on this test's drive
        PruebaDialogosAlveo::TearDown();
    }
    void abre(int16_t modo)
    {
        dlg_ = dgfabalv_prepara(fabs_, modo, NORMA);
        ASSERT_NE(dlg_, nullptr);
    }
    array_t *termina(BOOL aceptado)
    {
        array_t *r = dgfabalv_termina(dlg_, aceptado);
        dlg_ = nullptr;
        return r;
    }
    bool visible(int16_t id) const { return dlg_ItemVisible(dlg_GetItem(dlg_, id)); }
    // A box may come at the address of the one before: each press starts a
    // new record of the boxes it shows.
    void pulsa(int16_t id)
    {
        cajas_ultima = nullptr;
        con_guion([&] { dgfabalv_item(dlg_, dlg_GetItem(dlg_, id), nullptr); });
    }
    // f run with the steps queued so far taken while its dialogs turn (a
    // dialog still open when they run out is cancelled); no steps wait
    // outside, so the boxes of a press are answered by their keys alone.
    template <class F> void con_guion(F f)
    {
        if (pasos_.empty()) {
            f();
            return;
        }
        guion_.instala(bucle_GetHWND());
        for (auto &p : pasos_) guion_.paso(std::move(p));
        pasos_.clear();
        f();
        guion_.quita();
    }
    static uint32_t num(const array_t *a) { return arr_GetNumElementos(a); }
    static const fabricante_t *fab(const array_t *a, uint32_t i) { return (const fabricante_t *)arr_GetPuntero(a, i); }
    // A step that types the texts into the fields of the dialog open then,
    // each handed to the dialog's item function f.
    void teclea(std::vector<std::pair<int16_t, std::string>> campos, dlg_func_item_t f)
    {
        pasos_.push_back([campos, f] {
            qdlog d = dlg_GetDlogPtr();
            for (const auto &[id, t] : campos) {
                qitem it = dlg_GetItem(d, id);
                dlg_SetTextoItem(d, it, t.c_str());
                f(d, it, nullptr);
            }
        });
    }
    // Steps of the manufacturer dialog: its fields typed, then accepted.
    void datos_fabricante(const char *carpeta, const char *nombre)
    {
        teclea({{3, carpeta}, {5, nombre}}, dgfabric_item);
        pasos_.push_back([] { dlg_TerminaDlog(1); });
    }
};

TEST_F(Fabricantes, LineasDelArbolPorNivel)
{
    abre(DGFABALV_EDICION);
    EXPECT_STREQ(dgfabalv_texto_linea(1, -1, -1), "GAVRIN");
    EXPECT_STREQ(dgfabalv_texto_linea(2, 1, -1), "SUR");
    EXPECT_STREQ(dgfabalv_texto_linea(3, 0, 0), "Placa 20");
    EXPECT_STREQ(dgfabalv_texto_linea(3, 0, 1), "(*) Placa 25");
    EXPECT_STREQ(dgfabalv_texto_linea(3, 0, 9), "");   // past the list: nothing
    dgfabalv_pon_camino(3, 0, 1);
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(dlg_, 8))), "P25");
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(dlg_, 12))), msg_texto(TU_CATALOGO_UNIDIR, 1641));
    dgfabalv_pon_camino(3, 0, 0);
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(dlg_, 12))), "");
}

TEST_F(Fabricantes, LoQueOfreceCadaNivel)
{
    struct Caso {
        int16_t modo;
        bool nuevas, editar;
        int16_t nivel;
        int32_t f, a;
        bool aceptar, mas, menos, copia, editar_b;
    } casos[] = {
        // maintenance without switches: only edit of types, minus on an editable type
        {DGFABALV_EDICION, false, false, 1, -1, -1, true, false, false, false, false},
        {DGFABALV_EDICION, false, false, 2, 0, -1, true, false, false, false, false},
        {DGFABALV_EDICION, false, false, 3, 0, 0, true, false, true, false, true},
        {DGFABALV_EDICION, false, false, 3, 0, 1, true, false, false, false, true},
        {DGFABALV_EDICION, false, true, 3, 0, 1, true, false, true, false, true},
        // with new types allowed
        {DGFABALV_EDICION, true, false, 1, -1, -1, true, true, false, false, false},
        {DGFABALV_EDICION, true, false, 2, 0, -1, true, true, true, true, true},
        {DGFABALV_EDICION, true, false, 3, 0, 1, true, true, false, true, true},
        // selection: accept only on a type
        {DGFABALV_SELECCION, true, true, 1, -1, -1, false, false, false, false, false},
        {DGFABALV_SELECCION, true, true, 2, 1, -1, false, false, false, false, false},
        {DGFABALV_SELECCION, true, true, 3, 1, 0, true, false, false, false, true},
    };
    for (const Caso &c : casos) {
        if (c.nuevas) setenv("NUEVAS_ALVEOPLACAS", "1", 1);
        else unsetenv("NUEVAS_ALVEOPLACAS");
        if (c.editar) setenv("EDITAR_ALVEOPLACAS", "1", 1);
        else unsetenv("EDITAR_ALVEOPLACAS");
        abre(c.modo);
        dgfabalv_pon_camino(c.nivel, c.f, c.a);
        const std::string caso = "mode " + std::to_string(c.modo) + " level " + std::to_string(c.nivel) + " type " +
                                 std::to_string(c.a) + (c.nuevas ? " new" : "") + (c.editar ? " edit" : "");
        EXPECT_EQ(visible(0), c.aceptar) << caso;
        EXPECT_EQ(visible(1), c.modo == DGFABALV_SELECCION) << caso;
        EXPECT_EQ(visible(3), c.mas) << caso;
        EXPECT_EQ(visible(4), c.menos) << caso;
        EXPECT_EQ(visible(5), c.copia) << caso;
        EXPECT_EQ(visible(6), c.editar_b) << caso;
        EXPECT_EQ(visible(11), c.nivel == 3) << caso;
        termina(FALSO);
    }
}

// The buttons are image buttons whose click, through the item's own
// function as the dialog engine calls it, does the button's job; the
// section item draws the selected type.
TEST_F(Fabricantes, BotonesDeImagenYSeccionDelTipo)
{
    setenv("NUEVAS_ALVEOPLACAS", "1", 1);
    abre(DGFABALV_EDICION);
    for (auto [id, fichero, nivel] : {std::tuple<int16_t, const char *, uint16_t>{3, "BTO.MMN", 0}, {4, "BTO.MMN", 1},
                                      {5, "BTO.MMN", 2}, {6, "EDITAR.MMN", 0}}) {
        const mmn_t *m = bmc_ImagenDeItem(dlg_GetItem(dlg_, id));
        ASSERT_NE(m, nullptr) << id;
        EXPECT_THAT(m->fichero, testing::EndsWith(fichero)) << id;
        EXPECT_EQ(m->nivel, nivel) << id;
        EXPECT_EQ(m->dimx, 20) << id;
        EXPECT_NE(m->hbmp, nullptr) << id;
    }
    auto clic = [&](int16_t id) {
        qitem it = dlg_GetItem(dlg_, id);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = '1';
        cajas_ultima = nullptr;
        con_guion([&] { it->func(dlg_, it, &e); });
    };
    dgfabalv_pon_camino(1, -1, -1);
    datos_fabricante("ESTE", "Este");
    clic(3);
    ASSERT_EQ(num(dgfabalv_fabricantes()), 3u);
    dgfabalv_pon_camino(2, 2, -1);
    teclea({{5, "Este SA"}}, dgfabric_item);
    pasos_.push_back([] { dlg_TerminaDlog(1); });
    clic(6);
    EXPECT_STREQ(fab(dgfabalv_fabricantes(), 2)->nombre, "Este SA");
    cajas_teclas = {PLAT_VK_RETURN};
    clic(4);
    EXPECT_EQ(num(dgfabalv_fabricantes()), 2u);
    EXPECT_FALSE(existe_carpeta("ESTE"));
    // The section: the type read from its file, emptied off the type level.
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    ASSERT_TRUE(alveopla_lee(&a, "S30", fab(dgfabalv_fabricantes(), 1), NULL, NORMA));
    dgfabalv_pon_camino(3, 1, 0);
    const datos_detalle_forjado_t *d = dfj_detalle(dlg_GetItem(dlg_, 11));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tipo, DFJ_ALVEOPLACA);
    EXPECT_DOUBLE_EQ(d->canto, a.canto_total_cm);
    EXPECT_DOUBLE_EQ(d->capa, a.espesor_capa_compresion_cm);
    EXPECT_DOUBLE_EQ(d->entreeje, a.anchos_placa_mm / 10.);
    EXPECT_STREQ(d->texto, "Placa 30");
    alveopla_libera_datos(&a);
    dgfabalv_pon_camino(1, -1, -1);
    dgfabalv_pon_camino(3, 0, 0);
    EXPECT_STREQ(dfj_detalle(dlg_GetItem(dlg_, 11))->texto, "Placa 20");
}

TEST_F(Fabricantes, AltaCopiaYBajaDeFabricantes)
{
    setenv("NUEVAS_ALVEOPLACAS", "1", 1);
    abre(DGFABALV_EDICION);
    // A manufacturer that still has types is kept.
    dgfabalv_pon_camino(2, 0, -1);
    pulsa(4);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1657)));
    EXPECT_EQ(num(dgfabalv_fabricantes()), 2u);
    // A new one: the manufacturer dialog's data and its folder made.
    dgfabalv_pon_camino(1, -1, -1);
    datos_fabricante("ESTE", "Prefabricados Este");
    pulsa(3);
    ASSERT_EQ(num(dgfabalv_fabricantes()), 3u);
    EXPECT_STREQ(fab(dgfabalv_fabricantes(), 2)->nombre, "Prefabricados Este");
    EXPECT_STREQ(fab(dgfabalv_fabricantes(), 2)->linea_7, "");   // missing lines become empty texts
    EXPECT_TRUE(existe_carpeta("ESTE"));
    // Copies of it: one keeping its name, one onto a folder that exists.
    const size_t cajas = cajas_mostradas.size();
    dgfabalv_pon_camino(2, 2, -1);
    datos_fabricante("OESTE", "Prefabricados Este");
    pulsa(5);
    datos_fabricante("SUR", "Otro");
    pulsa(5);
    ASSERT_EQ(cajas_mostradas.size(), cajas + 2);
    EXPECT_THAT(cajas_mostradas[cajas], testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1660)));
    EXPECT_THAT(cajas_mostradas[cajas + 1], testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1658)));
    EXPECT_EQ(num(dgfabalv_fabricantes()), 3u);
    EXPECT_FALSE(existe_carpeta("OESTE"));
    // A folder that is not a plain name is refused.
    dgfabalv_pon_camino(1, -1, -1);
    datos_fabricante("..\\..\\X", "Fuera");
    pulsa(3);
    EXPECT_EQ(num(dgfabalv_fabricantes()), 3u);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr("Nombre incorrecto"));
    // The new, empty one is deleted with its folder.
    dgfabalv_pon_camino(2, 2, -1);
    cajas_teclas = {PLAT_VK_RETURN};
    pulsa(4);
    EXPECT_EQ(num(dgfabalv_fabricantes()), 2u);
    EXPECT_FALSE(existe_carpeta("ESTE"));
    array_t *r = termina(CIERTO);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(num(r), 2u);
    alveopla_libera_fabricantes(r);
}

TEST_F(Fabricantes, CancelarDejaLaListaYQuitaLaCarpetaVacia)
{
    setenv("NUEVAS_ALVEOPLACAS", "1", 1);
    abre(DGFABALV_EDICION);
    datos_fabricante("ESTE", "Este");
    pulsa(3);
    EXPECT_TRUE(existe_carpeta("ESTE"));
    EXPECT_EQ(termina(FALSO), nullptr);
    EXPECT_FALSE(existe_carpeta("ESTE"));
    EXPECT_EQ(num(fabs_), 2u);
    EXPECT_TRUE(existe_carpeta("NORTE"));
}

TEST_F(Fabricantes, AltaCopiaYBajaDeTipos)
{
    setenv("NUEVAS_ALVEOPLACAS", "1", 1);
    abre(DGFABALV_EDICION);
    dgfabalv_pon_camino(3, 1, 0);
    // Copy S30 as S35: its file written in the manufacturer's folder.
    teclea({{3, "s35"}, {5, "Placa 35"}}, dgalveop_item);
    pasos_.push_back([] { dlg_TerminaDlog(1); });
    pulsa(5);
    const fabricante_t *sur = fab(dgfabalv_fabricantes(), 1);
    ASSERT_EQ(num(sur->alveoplacas), 2u);
    EXPECT_STREQ(alveopla_clave(sur->alveoplacas, 1), "S35");
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    ASSERT_TRUE(alveopla_lee(&a, "S35", sur, NULL, NORMA));
    EXPECT_STREQ(a.nombre, "Placa 35");
    EXPECT_TRUE(a.editable);
    alveopla_libera_datos(&a);
    // A key that another manufacturer lists is refused by the type dialog;
    // the steps run out and the dialog is cancelled.
    dgfabalv_pon_camino(3, 1, 0);
    teclea({{3, "P20"}}, dgalveop_item);
    pasos_.push_back([] { dlg_TerminaDlog(1); });
    pulsa(5);
    EXPECT_EQ(num(fab(dgfabalv_fabricantes(), 1)->alveoplacas), 2u);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr("NORTE"));
    // Delete S35: question with its key, file gone, entry gone.
    dgfabalv_pon_camino(3, 1, 1);
    cajas_teclas = {PLAT_VK_RETURN};
    pulsa(4);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr("S35"));
    EXPECT_EQ(num(fab(dgfabalv_fabricantes(), 1)->alveoplacas), 1u);
    char *r = ruta("SUR");
    EXPECT_FALSE(std::filesystem::exists(sistema((std::string(r) + "\\S35.alv").c_str())));
    EXPECT_TRUE(std::filesystem::exists(sistema((std::string(r) + "\\S30.alv").c_str())));
    cad_libera(r);
    termina(FALSO);
    EXPECT_EQ(num(fab(fabs_, 1)->alveoplacas), 1u);   // the caller's list as it was
}

TEST_F(Fabricantes, SeleccionSoloDeUnTipoCompleto)
{
    abre(DGFABALV_SELECCION);
    EXPECT_EQ(dgfabalv_fin(dlg_, 1), 0);   // the root
    dgfabalv_pon_camino(3, 0, 1);
    cajas_ultima = nullptr;
    EXPECT_EQ(dgfabalv_fin(dlg_, 1), 0);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1646)));
    dgfabalv_pon_camino(3, 0, 0);
    EXPECT_EQ(dgfabalv_fin(dlg_, 1), 1);
    EXPECT_EQ(dgfabalv_fin(dlg_, 0), 1);
    termina(FALSO);
    // The whole run: the key handed out is the caller's own.
    const char *clave = "x";
    pasos_.push_back([] { dgfabalv_pon_camino(3, 1, 0); });
    pasos_.push_back([] { dlg_TerminaDlog(1); });
    con_guion([&] { EXPECT_EQ(dgfabalv_selecciona(fabs_, &clave, NORMA), 1); });
    EXPECT_EQ(clave, alveopla_clave(fab(fabs_, 1)->alveoplacas, 0));
    pasos_.push_back([] { dlg_TerminaDlog(0); });
    con_guion([&] { EXPECT_EQ(dgfabalv_selecciona(fabs_, &clave, NORMA), 0); });
    EXPECT_EQ(clave, nullptr);
}

TEST_F(Fabricantes, MantenimientoAceptadoDevuelveLaLista)
{
    setenv("NUEVAS_ALVEOPLACAS", "1", 1);
    pasos_.push_back([] { dgfabalv_pon_camino(1, -1, -1); });
    pasos_.push_back([] { dgfabalv_item(dlg_GetDlogPtr(), dlg_GetItem(dlg_GetDlogPtr(), 3), nullptr); });
    teclea({{3, "ESTE"}, {5, "Este"}}, dgfabric_item);
    pasos_.push_back([] { dlg_TerminaDlog(1); });   // the manufacturer dialog
    pasos_.push_back([] { dlg_TerminaDlog(1); });   // the library
    con_guion([&] { EXPECT_TRUE(dgfabalv_mantenimiento(&fabs_, NORMA)); });
    ASSERT_EQ(num(fabs_), 3u);
    EXPECT_STREQ(fab(fabs_, 2)->directorio, "ESTE");
    EXPECT_TRUE(existe_carpeta("ESTE"));
}

TEST_F(Fabricantes, ElFabricanteExigeCarpetaYNombre)
{
    fabricante_t *f = alveopla_crea_fabricante();
    f->nombre = cad_duplica("Norte");
    f->directorio = cad_duplica("NORTE");
    qdlog d = dgfabric_prepara(f, FALSO, DGFABRIC_COPIA);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemHabilitado(dlg_GetItem(d, 3)) && dlg_ItemHabilitado(dlg_GetItem(d, 5)));
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 7)));
    for (auto [id, msg] : {std::pair<int16_t, uint16_t>{3, 1656}, {5, 1659}}) {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, "");
        dgfabric_item(d, it, nullptr);
        cajas_ultima = nullptr;
        EXPECT_EQ(dgfabric_fin(d, 1), 0);
        EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, msg)));
        dlg_SetTextoItem(d, it, "X");
        dgfabric_item(d, it, nullptr);
    }
    EXPECT_EQ(dgfabric_fin(d, 1), 1);
    dgfabric_termina(d, FALSO);
    EXPECT_STREQ(f->nombre, "Norte");   // cancelled
    d = dgfabric_prepara(f, CIERTO, DGFABRIC_EDITAR);
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 3)));
    qitem it = dlg_GetItem(d, 5);
    dlg_SetTextoItem(d, it, "Norte SA");
    dgfabric_item(d, it, nullptr);
    dgfabric_termina(d, CIERTO);
    EXPECT_STREQ(f->nombre, "Norte SA");
    alveopla_libera_fabricante(f);
}

}   // namespace
