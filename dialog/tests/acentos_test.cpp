// Texts with accents on the screen: the suite hands its screens texts in the
// OEM code page and what the screen shows must be the same text drawn from
// the window code page, pixel for pixel, in the boxes (the exit question of
// the environment, a text with every Spanish accent) and through each text
// primitive, and in an edit field, whose typed characters come back in
// the OEM code page; the labels of a box's buttons fit inside their
// frames; and the static texts of a floor program dialog with ñ and
// accented vowels show their marks, whole inside their windows.
// Both at the two cells of the default screen: a main window of the whole
// screen (8 x 16) and one with a caption (7 x 14).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "fuentes.h"
#include "primitiv.h"
#include "prueba_dialogo.h"
#include "prueba_textos_dialogo.h"
#include "prueba_tinta.h"
#include "zonas.h"

namespace {

const char *const PREGUNTA = "¿Desea terminar la sesión de trabajo?";
const char *const ACENTOS = "Año ÑANDÚ á é í ó ú pingüino 1º 2ª";

struct Vista {
    Tinta texto;                                  // the ink of the box's text, right of its icon
    const plat_fuente_t *fuente = nullptr;        // the font of the box's windows
    std::vector<std::pair<int32_t, int32_t>> botones;   // width of each button and of its label
};
static Vista s_vista;
static int s_eventos = 0;

// Once the box has painted: its text and its buttons, then it is cancelled.
static int16_t mira(qdlog d, qevt)
{
    if (++s_eventos != 3) return 1;
    qitem it = dlg_GetItem(d, 1);
    infoDlog_t *info = di_InfoTexto(it);
    plat_imagen_t *img = plat_ventana_imagen(d->hdlg);
    plat_rect_t vr;
    plat_ventana_rect(d->hdlg, &vr);
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &o);
    int32_t ox = o.x - vr.izq, oy = o.y - vr.arr;
    if (img != nullptr && info != nullptr) {
        const rect16_t &r = it->ritem;
        auto pixel = [&](int32_t x, int32_t y) { return plat_imagen_color(img, ox + x, oy + y); };
        s_vista.texto = tinta_de(pixel, r.left + info->cx_icon, r.top, r.right, r.bottom, pixel(r.right - 1, r.top));
    }
    plat_imagen_libera(img);
    tguardar();   // the font the box draws its text with
    dlg_SeleccionaFuente(d);
    s_vista.fuente = fnt_FuenteActual();
    treponer();
    for (qitem b = d->primerItem; b != nullptr; b = b->siguiente) {
        if (b->tipo != _BotonOK && b->tipo != _BotonCancel) continue;
        char t[64];
        plat_ventana_texto(b->hWControl, t, sizeof t);
        plat_dc_t *dc = plat_ventana_dc(b->hWControl);
        plat_dc_pon_fuente(dc, reinterpret_cast<const plat_fuente_t *>(plat_mensaje_envia(b->hWControl, PLAT_WM_GETFONT, 0, 0)));
        int32_t w = 0, h = 0;
        plat_dc_tamanyo_texto(dc, t, -1, &w, &h);
        plat_ventana_libera_dc(b->hWControl, dc);
        plat_rect_t br;
        plat_ventana_rect(b->hWControl, &br);
        s_vista.botones.push_back({br.der - br.izq, w});
    }
    plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
    return 1;
}

class Acentos : public PruebaDialogo, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        // the main window's client: the whole 1024 x 768 screen, or less its caption
        plat_rect_t r = {0, 0, 1024, GetParam()};
        plat_ventana_ajusta_rect(&r, PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION, 0);
        plat_ventana_mueve(principal, 0, 0, r.der - r.izq, r.abj - r.arr, CIERTO);
        plat_rect_t cli;
        plat_ventana_rect_cliente(principal, &cli);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(1, nullptr);
        fnt_ReiniciaModulo();
        fnt_CreaFuentesVentana(principal);   // the screen fonts, as the environment makes them
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        s_vista = Vista();
        s_eventos = 0;
        di_PonObservador(mira, nullptr);
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        PruebaDialogo::TearDown();
    }
    // The exit question as the environment asks it, with text t.
    void caja(const std::string &t)
    {
        const char *b[2] = {di_TextoAceptar(1), di_TextoCancelar(1)};
        const char *o[1] = {"Marca"};
        int e[1] = {0};
        std::string titulo = texto_oem("Salir del programa");
        di_DlogGeneral(titulo.c_str(), 0, "%s", 2, b, 1, _CajaChequeo, o, e, CIERTO, t.c_str());
    }
};

TEST_P(Acentos, LaCajaMuestraElTextoComoDesdeSuPaginaDeCodigos)
{
    for (const char *t : {PREGUNTA, ACENTOS}) {
        SCOPED_TRACE(t);
        s_vista = Vista();
        s_eventos = 0;
        caja(texto_oem(t));
        ASSERT_NE(s_vista.fuente, nullptr);
        Tinta esperada = tinta_texto(s_vista.fuente, texto_ansi(t));
        ASSERT_GT(esperada.ancho, 0);
        EXPECT_TRUE(s_vista.texto == esperada) << "visto:\n" << dibuja_tinta(s_vista.texto) << "esperado:\n"
                                               << dibuja_tinta(esperada);
    }
}

TEST_P(Acentos, LasEtiquetasCabenEnSusBotones)
{
    caja(texto_oem(PREGUNTA));
    ASSERT_EQ(s_vista.botones.size(), 2u);
    for (const auto &b : s_vista.botones) {
        // the frame, the default button's mark and the focus rectangle take 4
        // pixels a side; the label needs a clear pixel beyond them
        EXPECT_GE(b.first, b.second + 2 * 5) << "botón de " << b.first << " píxeles, etiqueta de " << b.second;
    }
}

// Every text primitive draws the OEM text as the ANSI one and measures it so.
TEST_P(Acentos, LasPrimitivasDeTextoConviertenUnaVez)
{
    plat_dc_t *dc = plat_ventana_dc(principal);
    ASSERT_NE(dc, nullptr);
    plat_hwnd_t antes = nullptr;
    plat_dc_t *dcAntes = nullptr;
    bucle_ActivaVentana(principal, dc, &antes, &dcAntes);
    tguardar();
    tfuente1();
    tcolor(7);
    taplica(t_actuales());
    const plat_fuente_t *f = plat_dc_fuente(dc);
    std::string oem = texto_oem(ACENTOS), ansi = texto_ansi(ACENTOS);
    Tinta esperada = tinta_texto(f, ansi);
    int32_t w = 0, h = 0;
    plat_dc_tamanyo_texto(dc, ansi.c_str(), -1, &w, &h);
    EXPECT_EQ(d_AnchoTexto(oem.c_str()), w);
    const struct {
        const char *nombre;
        void (*dibuja)(const char *);
    } CASOS[] = {
        {"d_Texto", [](const char *t) { d_MueveA(20, 40); d_Texto(t); }},
        {"d_TextoAlineado", [](const char *t) { d_TextoAlineado(20, 40, -1, t, nullptr, nullptr); }},
        {"d_TextoEnRectangulo", [](const char *t) { d_TextoEnRectangulo(t, 20, 40, 900); }},
    };
    for (const auto &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        d_RellenaRectangulo(15, 0, 0, 1000, 120);
        tfondo(15);
        c.dibuja(oem.c_str());
        plat_imagen_t *img = plat_dc_imagen(dc);
        ASSERT_NE(img, nullptr);
        plat_rect_t vr;   // the client area inside the window's image
        plat_ventana_rect(principal, &vr);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(principal, &o);
        auto pixel = [&](int32_t x, int32_t y) { return plat_imagen_color(img, o.x - vr.izq + x, o.y - vr.arr + y); };
        Tinta vista = tinta_de(pixel, 0, 0, 1000, 120, pal_Color(15));
        EXPECT_TRUE(vista == esperada) << "visto:\n" << dibuja_tinta(vista) << "esperado:\n" << dibuja_tinta(esperada);
    }
    treponer();
    bucle_RestauraVentana(principal, dc, antes, dcAntes);
    plat_ventana_libera_dc(principal, dc);
}

// An edit field shows its OEM text as the ANSI one, and what is typed into
// it (ANSI characters) comes back in the OEM code page.
static Tinta s_tinta_edit;
static std::string s_ventana_edit;
static const plat_fuente_t *s_fuente_edit = nullptr;
static bool s_teclear = true;
static int16_t mira_edit(qdlog d, qevt)
{
    ++s_eventos;
    qitem e = nullptr;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == _EditText) e = it;
    if (e == nullptr) return 1;
    if (s_eventos == 3) plat_ventana_pon_foco(d->OKBoton->hWControl);   // no caret, no selection
    if (s_eventos == 6) {
        char t[256];
        plat_ventana_texto(e->hWControl, t, sizeof t);
        s_ventana_edit = t;
        s_fuente_edit = reinterpret_cast<const plat_fuente_t *>(plat_mensaje_envia(e->hWControl, PLAT_WM_GETFONT, 0, 0));
        plat_imagen_t *img = plat_ventana_imagen(e->hWControl);
        if (img != nullptr) {   // inside the frame
            auto pixel = [&](int32_t x, int32_t y) { return plat_imagen_color(img, x, y); };
            s_tinta_edit = tinta_de(pixel, 2, 2, img->ancho - 2, img->alto - 2, pixel(img->ancho - 3, 2));
            plat_imagen_libera(img);
        }
        plat_ventana_pon_foco(e->hWControl);
        if (!s_teclear) return 1;
        plat_mensaje_envia(e->hWControl, PLAT_EM_SETSEL, 0, static_cast<plat_lparam_t>(-1));
        plat_mensaje_publica(e->hWControl, PLAT_WM_CHAR, 0xD1, 0);   // N with tilde over it all, as the keyboard gives it
        plat_mensaje_publica(e->hWControl, PLAT_WM_CHAR, 0xBA, 0);   // and the masculine ordinal
    }
    if (s_eventos == 40) plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
    return 1;
}

TEST_P(Acentos, UnCampoDeEdicionMuestraSuTextoYDevuelveLoTecleadoEnOem)
{
    di_PonObservador(mira_edit, nullptr);
    std::string oem = texto_oem("Año Ñu á é í ó ú pingüino 1º 2ª ¿?");
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%s", oem.c_str());
    EXPECT_EQ(di_DlogEditTexto(nullptr, "Nombre", buffer, nullptr), 1);
    EXPECT_EQ(s_ventana_edit.rfind(texto_ansi("Año Ñu á é í ó ú pingüino 1º 2ª ¿?"), 0), 0u);
    ASSERT_NE(s_fuente_edit, nullptr);
    Tinta esperada = tinta_texto(s_fuente_edit, texto_ansi("Año Ñu á é í ó ú pingüino 1º 2ª ¿?"));
    EXPECT_TRUE(s_tinta_edit == esperada) << "visto:\n" << dibuja_tinta(s_tinta_edit) << "esperado:\n"
                                          << dibuja_tinta(esperada);
    EXPECT_EQ(std::string(buffer), "\xA5\xA7") << buffer;   // what was typed, in the OEM code page
}

// A text left as it was comes back byte for byte, the capitals with accents
// and the letters the window-text table lacks (Ú) among them.
TEST_P(Acentos, UnCampoSinTocarDevuelveSuTextoIntacto)
{
    di_PonObservador(mira_edit, nullptr);
    s_teclear = false;
    std::string oem = texto_oem("ÉXITO ÚLTIMO ÁNGEL ÍNDICE ÓRDEN Ü ñ");
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%s", oem.c_str());
    EXPECT_EQ(di_DlogEditTexto(nullptr, "Nombre", buffer, nullptr), 1);
    s_teclear = true;
    EXPECT_EQ(s_ventana_edit, texto_ansi("ÉXITO ÚLTIMO ÁNGEL ÍNDICE ÓRDEN Ü ñ"));
    EXPECT_EQ(std::string(buffer), oem);
}

// The one-way panel's data dialog of the floor program, read from its
// resource set as the program reads it: every static text shows as its font
// draws it, whole inside its window, every button's label fits its frame,
// and the texts with ñ and an accented
// vowel ("Paño:", "Capa de compresión:") show the font's glyphs for those
// letters, not the plain ones.
static std::vector<TextoVisto> s_estaticos;
static std::vector<EtiquetaVista> s_etiquetas;
static int16_t mira_estaticos(qdlog d, qevt)
{
    if (++s_eventos != 3) return 1;
    s_etiquetas = etiquetas_dialogo(d);
    plat_hwnd_t ultima = nullptr;
    plat_imagen_t *img = nullptr;
    s_estaticos = textos_estaticos(d, [&](plat_hwnd_t h, int32_t x, int32_t y) {
        if (h != ultima) {   // one image a window
            plat_imagen_libera(img);
            img = plat_ventana_imagen(h);
            ultima = h;
        }
        return img != nullptr ? plat_imagen_color(img, x, y) : 0u;
    });
    plat_imagen_libera(img);
    plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
    return 1;
}

TEST_P(Acentos, UnDialogoDelProgramaMuestraSusTextosConMarcasYEnteros)
{
    s_estaticos.clear();
    s_etiquetas.clear();
    comprueba_dialogo_datos_unidir(mira_estaticos, s_estaticos, s_etiquetas);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, Acentos, ::testing::Values(768, 749),
                         [](const ::testing::TestParamInfo<int> &i) { return "Cliente1024x" + std::to_string(i.param); });

}   // namespace
