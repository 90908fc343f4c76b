// Tests of the start notices dialog: the notices file of the language, the
// pictures by screen size, the layout, and the text cell drawers.
#include "dgi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "array.h"
#include "bucledlg.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "prueba_planta.h"
#include "recurgen.h"
#include "scrtext.h"
#include "utilbmp.h"
#include "zonas.h"

namespace {

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

// A drive with the build's resources and a main window of the given size.
class Dgi : public PruebaPlanta {
protected:
    void SetUp() override { PruebaPlanta::SetUp(); }
    void TearDown() override
    {
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        reinicia();
        PruebaPlanta::TearDown();
    }
    static void reinicia()
    {
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        zon_Reinicia();
    }
    void pantalla(int ancho, int alto)
    {
        plat_ventana_reinicia();
        plat_pantalla_configura(ancho, alto, 32);
        reinicia();
        plat_clase_t c = {};
        c.nombre = "PruebaPrincipal";
        c.proc = proc_principal;
        plat_clase_registra(&c);
        plat_hwnd_t v = plat_ventana_crea(0, "PruebaPrincipal", "Principal", PLAT_WS_VISIBLE, 0, 0, ancho, alto,
                                          nullptr, 0, nullptr);
        plat_rect_t cli;
        plat_ventana_rect_cliente(v, &cli);
        bucle_SetVentanaPrincipal(v);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(1, nullptr);
        dlg_InicDialogos();
        pal_CreaCache();
        res_InicRecursos(DGI_RECURSOS, 1);
    }
    static std::string primera_linea(qitem it)
    {
        const array_t *l = st_Listado(it);
        if (l == NULL || arr_GetNumElementos(l) == 0) return "";
        return arr_GetCADENA(l, 0);
    }
};

TEST_F(Dgi, ElFicheroDeAvisosEsElDelIdioma)
{
    EXPECT_STREQ(dgi_fichero_avisos(4), "\\USR\\VELK\\CONFIG\\AVISOALV.T04");
    for (int idioma : {1, 2, 3, 5}) EXPECT_STREQ(dgi_fichero_avisos(idioma), "\\USR\\VELK\\CONFIG\\AVISOALV.T01");
    pantalla(1024, 768);
    // The dialog takes the language of the settings: a catalog of language 4.
    std::filesystem::copy_file(unidad.en("usr/VELK/BRALDEN/UNIDIR.t01"), unidad.en("usr/VELK/BRALDEN/UNIDIR.t04"));
    for (auto [idioma, texto] : {std::pair<int, const char *>{4, "FORJATS"}, {1, "FORJADOS"}}) {
        Internacional.idioma = idioma;
        qdlog d = dgi_crea_dialogo();
        ASSERT_NE(d, nullptr);
        EXPECT_THAT(primera_linea(dlg_GetItem(d, 0)), testing::HasSubstr(texto)) << idioma;
        EXPECT_STREQ(st_NombreFichero(dlg_GetItem(d, 0)), DGI_FICHERO_AVISOS);
        dlg_LiberaDlog(d);
    }
}

// The notices as the dialog lays them out: with their accents (code page
// 850), and word-wrapped by the dialog, never cut by a hard line end of the
// file: within a paragraph each line is full, the next line's first word
// did not fit on it.
TEST_F(Dgi, ElAvisoEsTextoCorridoConSusAcentos)
{
    pantalla(1024, 768);
    Internacional.idioma = 1;
    qdlog d = dgi_crea_dialogo();
    ASSERT_NE(d, nullptr);
    const array_t *l = st_ListadoFormateado(dlg_GetItem(d, 0));
    ASSERT_NE(l, nullptr);
    std::vector<std::string> lineas;
    size_t ancho = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) {
        std::string t = arr_GetCADENA(l, i);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        ancho = std::max(ancho, t.size());
        lineas.push_back(t);
    }
    dlg_LiberaDlog(d);
    std::string todo;
    for (const std::string &t : lineas) todo += t + "\n";
    for (const char *acento : {"versi\xA2n", "men\xA3", "configuraci\xA2n", "m\xA2" "dulos a\xA3n"})
        EXPECT_NE(todo.find(acento), std::string::npos) << acento << "\n" << todo;
    ASSERT_GT(ancho, 40u) << todo;
    int partidas = 0;
    for (size_t i = 0; i + 1 < lineas.size(); i++) {
        const std::string &t = lineas[i], &s = lineas[i + 1];
        if (t.empty() || s.empty() || s[0] == '-' || s.find("===") != std::string::npos) continue;
        const size_t primera = s.find_first_not_of(' ');
        const size_t palabra = s.find(' ', primera) == std::string::npos ? s.size() - primera : s.find(' ', primera) - primera;
        EXPECT_GT(t.size() + 1 + palabra, ancho) << "\"" << t << "\" / \"" << s << "\"";
        partidas++;
    }
    EXPECT_GT(partidas, 2) << todo;   // the paragraphs do run over lines
}

// Pictures by size class, disabled; the layout of the pictures and the button.
TEST_F(Dgi, LasImagenesYLaColocacion)
{
    for (auto [ancho, alto, nivel] : {std::tuple<int, int, int>{1024, 768, 2}, {800, 600, 2}, {640, 480, 0}}) {
        pantalla(ancho, alto);
        EXPECT_EQ(dgi_imagen(d_TAMPANT()), nivel);
        qdlog d = dgi_crea_dialogo();
        ASSERT_NE(d, nullptr);
        qitem texto = dlg_GetItem(d, 0), izq = dlg_GetItem(d, 1), der = dlg_GetItem(d, 2), boton = dlg_GetItem(d, 3);
        ASSERT_NE(bmc_ImagenDeItem(izq), nullptr);
        ASSERT_NE(bmc_ImagenDeItem(der), nullptr);
        EXPECT_EQ(bmc_ImagenDeItem(izq)->nivel, nivel) << ancho;
        EXPECT_EQ(bmc_ImagenDeItem(der)->nivel, nivel + 1) << ancho;
        EXPECT_FALSE(izq->flags & ITEM_HABILITADO);
        EXPECT_FALSE(der->flags & ITEM_HABILITADO);
        EXPECT_NEAR((boton->ritem.left + boton->ritem.right) / 2.0, (texto->ritem.left + texto->ritem.right) / 2.0, 1.0);
        EXPECT_LT(izq->ritem.left, der->ritem.left);
        EXPECT_GE(izq->ritem.left, texto->ritem.left);
        EXPECT_LE(der->ritem.right, texto->ritem.right);
        EXPECT_GT(boton->ritem.top, texto->ritem.bottom);
        dlg_SetFuncDlog(d, [](qdlog q, qevt) -> int16_t {
            dlg_TerminaDlog(1);
            (void)q;
            return 1;
        });
        EXPECT_EQ(dlg_EjecutaDlog(d), 1);
        dlg_LiberaDlog(d);
    }
}

TEST_F(Dgi, ElTextoDeCeldaEnDosColoresEsDelColor7)
{
    pantalla(1024, 768);
    item_t it{};
    it.color = 12;
    EXPECT_EQ(dlgtxt_color_texto(&it), 12);
    plat_pantalla_configura(1024, 768, 1);   // a one-bit display
    zon_Reinicia();
    EXPECT_EQ(d_NCOLORES(), 2);
    EXPECT_EQ(dlgtxt_color_texto(&it), 7);
    pantalla(1024, 768);
    // Both drawers give the text colour back.
    const int16_t antes = tcolor_actual();
    dlgtxt_celda_t c{{10, 10, 120, 40}, "Texto", 0};   // left, top, right, bottom
    dlgtxt_dibuja_celda(&it, &c);
    dlgtxt_dibuja_celda_marco(&it, &c);
    EXPECT_EQ(tcolor_actual(), antes);
}

}  // namespace
