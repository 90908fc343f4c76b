// The dialog gallery: every dialog record of the resource sets TRABEX reads
// (the environment's, the floor program's, wind, seismic and the
// column-entry mode's), read as the program reads it, run on a 1024 x 768
// screen, headless and on an X server, and pictured once it has painted.
// For each one: the dialog's window lies inside the screen, its title bar
// included; a dialog larger than the screen scrolls, and the gallery moves
// its view over the whole of it (each bar from end to end, page by page),
// so that every item is seen on the view at some place of the bars; every
// static text, check box and radio button label with a text shows ink
// inside its own window, on the dialog's face; no text of the dialog or its
// title holds a "#n#" token or a character that the window code page shows
// as a question mark.  The pictures go to the build's galeria/<system>/
// folder, one PNG a dialog and an index.html that lists them with what was
// found.  The foundation-load label dialog is pictured once more over a job
// whose labels have their sizes (ENTPIL2_4164_rotulos.png), and again
// zoomed by its view's zoom window onto a load table
// (ENTPIL2_4164_rotulos_zoom.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "zonas.h"
#include "atrib.h"
#include "cargcim.h"
#include "convers.h"
#include "defplano_opc.h"
#include "dgcarcim.h"
#include "dgcarcim_dlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "genusfon.h"
#include "escalas.h"
#include "mui.h"
#include "obra.h"
#include "plat_caja.h"
#include "plat_control.h"
#include "plat_cp.h"
#include "plat_desplaza.h"
#include "plat_dibujo.h"
#include "plat_pantalla.h"
#include "plat_png.h"
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "prueba_pilares_dibujo.h"
#include "recurgen.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkmsg.h"
#ifdef GALERIA_CON_X11
#include "plat_x11.h"
#include "servidor_x_prueba.h"
#endif
#ifdef GALERIA_CON_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#endif
#include "plat_entrada.h"

namespace {

const int ANCHO = 1024, ALTO = 768;

struct Conjunto {
    const char *fuente;     // source under data/recursos
    const char *recursos;   // the set on the drive (its catalog has the same base)
};
const Conjunto CONJUNTOS[] = {
    {"ENTORNO.00.txt", "/usr/VELK/BRALDEN/ENTORNO"},
    {"UNIDIR.00.txt", "/usr/VELK/BRALDEN/UNIDIR"},
    {"VIENTO.00.txt", "/usr/VELK/BRALDEN/VIENTO"},
    {"SISMO.00.txt", "/usr/VELK/BRALDEN/SISMO"},
    {"Q8W/ENTPIL2.00.txt", "/usr/VELK/Q8W/ENTPIL2"},
};

// The dialog numbers of a resource source, in file order.
std::vector<int> dialogos_de(const std::string &fuente)
{
    std::ifstream f(std::string(VELK_FUENTE) + "/data/recursos/" + fuente);
    std::vector<int> r;
    std::string linea;
    static const std::regex DIALOGO("^\\s*DIALOGO\\s+(\\d+)");
    std::smatch m;
    while (std::getline(f, linea))
        if (std::regex_search(linea, m, DIALOGO)) r.push_back(std::stoi(m[1]));
    return r;
}

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

int brillo(plat_color_t c) { return (299 * PLAT_ROJO(c) + 587 * PLAT_VERDE(c) + 114 * PLAT_AZUL(c)) / 1000; }

// What the gallery found in one dialog.
struct Visto {
    std::string titulo;             // ANSI, as the window shows it
    std::vector<std::string> fallos;
    std::vector<std::string> cubiertos;   // labels under a later item's window
    std::string mayor;                    // set when the dialog scrolls
    plat_imagen_t *imagen = nullptr;   // the dialog's window, frame included
};
Visto s_visto;
int s_eventos = 0;
bool s_x11 = false;

// The picture of the dialog's window: the window system's own headless,
// the server's pixels on X.
plat_imagen_t *imagen_dialogo(qdlog d)
{
#ifdef GALERIA_CON_X11
    if (s_x11) {
        std::vector<uint32_t> x(static_cast<size_t>(ANCHO) * ALTO);
        plat_x11_presenta_ahora();
        if (!plat_x11_lee_ventana(x.data(), ANCHO, ALTO)) return nullptr;
        plat_rect_t vr;
        plat_ventana_rect(d->hdlg, &vr);
        const int32_t w = vr.der - vr.izq, h = vr.abj - vr.arr;
        plat_imagen_t *img = plat_imagen_crea(w > 0 ? w : 1, h > 0 ? h : 1, 32);
        for (int32_t y = 0; y < h; y++)
            for (int32_t xx = 0; xx < w; xx++) {
                const int32_t sx = vr.izq + xx, sy = vr.arr + y;
                if (sx < 0 || sy < 0 || sx >= ANCHO || sy >= ALTO) continue;
                plat_imagen_pon_color(img, xx, y, x[static_cast<size_t>(sy) * ANCHO + sx] & 0xFFFFFF);
            }
        return img;
    }
#endif
    return plat_ventana_imagen(d->hdlg);
}

// A text with a "#n#" token or a byte the window code page cannot show.
std::string defecto_texto(const char *oem)
{
    if (oem == nullptr) return "";
    for (const char *p = oem; *p; p++)
        if (msg_es_token(p)) return "token";
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(oem); *p; p++)
        if (*p >= 0x80 && plat_oem_a_ansi(*p) == static_cast<unsigned char>(PLAT_CP_SUSTITUTO)) return "sustituto";
    return "";
}

// The view of the dialog's client area, screen pixels.
plat_rect_t vista_en_pantalla(qdlog d)
{
    plat_rect_t c;
    plat_ventana_rect_cliente(d->hdlg, &c);
    plat_punto_t a = {c.izq, c.arr}, b = {c.der, c.abj};
    plat_ventana_cliente_a_pantalla(d->hdlg, &a);
    plat_ventana_cliente_a_pantalla(d->hdlg, &b);
    return {a.x, a.y, b.x, b.y};
}
// The item's window as much on the view as the view can hold it.
bool en_vista(const plat_rect_t &r, const plat_rect_t &v)
{
    const bool x = (r.izq >= v.izq && r.der <= v.der) || (r.izq <= v.izq && r.der >= v.der);
    const bool y = (r.arr >= v.arr && r.abj <= v.abj) || (r.arr <= v.arr && r.abj >= v.abj);
    return x && y;
}
// What the views showed of each item, in the dialog's client pixels.
struct Alcance {
    qitem item;
    plat_region_t *falta;   // the part of the item no view has shown yet
};
// The labels of the items on the view show ink; the parts of the items on
// the view are taken off what each still has to show.
void mira_vista(qdlog d, plat_imagen_t *img, std::vector<qitem> &vistos, std::vector<Alcance> &alcance)
{
    plat_rect_t vr;
    plat_ventana_rect(d->hdlg, &vr);
    const plat_rect_t vista = vista_en_pantalla(d);
    plat_punto_t origen = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &origen);
    const plat_rect_t en_cliente = {vista.izq - origen.x, vista.arr - origen.y, vista.der - origen.x,
                                    vista.abj - origen.y};
    for (Alcance &a : alcance) plat_region_resta_rect(a.falta, &en_cliente);
    const int cara = brillo(pal_Color(d->colfondo));
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->hWControl == nullptr || !plat_ventana_visible(it->hWControl)) continue;
        plat_rect_t r;
        plat_ventana_rect(it->hWControl, &r);
        if (!en_vista(r, vista)) continue;
        if (std::find(vistos.begin(), vistos.end(), it) != vistos.end()) continue;
        vistos.push_back(it);
        if (it->tipo != _TextoEstatico && it->tipo != _CajaChequeo && it->tipo != _RadioBoton) continue;
        char w[512] = "";
        plat_ventana_texto(it->hWControl, w, sizeof w);
        if (std::string(w).find_first_not_of(" &") == std::string::npos) continue;
        // a label under a later item's window is one of the alternatives the
        // program shows one at a time: listed, not judged here
        qitem encima = nullptr;
        for (qitem o = it->siguiente; o != nullptr && encima == nullptr; o = o->siguiente) {
            if (o->hWControl == nullptr || !plat_ventana_visible(o->hWControl)) continue;
            plat_rect_t ro;
            plat_ventana_rect(o->hWControl, &ro);
            if (ro.izq < r.der && r.izq < ro.der && ro.arr < r.abj && r.arr < ro.abj) encima = o;
        }
        if (encima != nullptr) {
            s_visto.cubiertos.push_back("item " + std::to_string(it->id) + " \"" + w + "\" under item " +
                                        std::to_string(encima->id));
            continue;
        }
        int32_t x0 = std::max(r.izq, vista.izq) - vr.izq, y0 = std::max(r.arr, vista.arr) - vr.arr;
        int32_t x1 = std::min(r.der, vista.der) - vr.izq, y1 = std::min(r.abj, vista.abj) - vr.arr;
        if (it->tipo != _TextoEstatico) x0 += PLAT_BOTON_CAJA + 4;   // the label, right of the box
        int tinta = 0;
        for (int32_t y = y0; y < y1; y++)
            for (int32_t x = x0; x < x1; x++) {
                const plat_color_t c = plat_imagen_color(img, x, y);
                if (c != PLAT_COLOR_INVALIDO && std::abs(brillo(c) - cara) >= 60) tinta++;
            }
        if (tinta == 0) s_visto.fallos.push_back("item " + std::to_string(it->id) + " \"" + w + "\": no ink on the face");
    }
}
// The places of one bar, page by page from one end to the other; 0 alone
// for a bar the dialog does not have.
std::vector<int32_t> paradas(qdlog d, int barra)
{
    const uint32_t bit = barra == PLAT_SB_VERT ? PLAT_WS_VSCROLL : PLAT_WS_HSCROLL;
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_ALL;
    if (!(plat_ventana_estilo(d->hdlg) & bit) || !plat_desplaza_info(d->hdlg, barra, &info)) return {0};
    std::vector<int32_t> r;
    const int32_t ultima = info.max - static_cast<int32_t>(info.pagina) + 1;
    for (int32_t p = info.min; p < ultima; p += static_cast<int32_t>(info.pagina) / 2) r.push_back(p);
    r.push_back(ultima);
    return r;
}
// Moves the view as the user does, through the dialog's scroll messages.
void desplaza(qdlog d, int32_t x, int32_t y)
{
    if (plat_ventana_estilo(d->hdlg) & PLAT_WS_HSCROLL)
        plat_mensaje_envia(d->hdlg, PLAT_WM_HSCROLL, PLAT_HAZ_PARAM(PLAT_SB_THUMBPOSITION, x), 0);
    if (plat_ventana_estilo(d->hdlg) & PLAT_WS_VSCROLL)
        plat_mensaje_envia(d->hdlg, PLAT_WM_VSCROLL, PLAT_HAZ_PARAM(PLAT_SB_THUMBPOSITION, y), 0);
    plat_ventana_redibuja(d->hdlg, nullptr, nullptr, PLAT_RDW_UPDATENOW | PLAT_RDW_ALLCHILDREN);
}
void mira_dialogo(qdlog d)
{
    char t[512] = "";
    plat_ventana_texto(d->hdlg, t, sizeof t);
    s_visto.titulo = t;
    if (!defecto_texto(d->titulo).empty())
        s_visto.fallos.push_back("title \"" + std::string(t) + "\": " + defecto_texto(d->titulo));
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        std::string defecto = defecto_texto(it->text);
        if (!defecto.empty())
            s_visto.fallos.push_back("item " + std::to_string(it->id) + " \"" + it->text + "\": " + defecto);
    }
    plat_rect_t vr;
    plat_ventana_rect(d->hdlg, &vr);
    // The whole window, its title bar included, on the screen.
    plat_punto_t cli = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &cli);
    const int32_t barra = cli.y - plat_metrica_sistema(PLAT_SM_CYCAPTION);
    std::ostringstream o;
    o << "window (" << vr.izq << ", " << vr.arr << ")-(" << vr.der << ", " << vr.abj << ")";
    if (barra < 0 || cli.y > ALTO) s_visto.fallos.push_back(o.str() + ": title bar off the screen");
    if (vr.izq < 0 || vr.arr < 0 || vr.der > ANCHO || vr.abj > ALTO)
        s_visto.fallos.push_back(o.str() + " off the screen");
    const uint32_t barras = plat_ventana_estilo(d->hdlg) & (PLAT_WS_VSCROLL | PLAT_WS_HSCROLL);
    if (barras != 0)
        s_visto.mayor = o.str() + ": scrolls " + (barras == PLAT_WS_VSCROLL ? "up and down"
                                                  : barras == PLAT_WS_HSCROLL ? "sideways" : "both ways");
    std::vector<qitem> vistos;
    std::vector<Alcance> alcance;
    plat_punto_t origen = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &origen);
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->hWControl == nullptr || !plat_ventana_visible(it->hWControl)) continue;
        plat_rect_t r;
        plat_ventana_rect(it->hWControl, &r);
        const plat_rect_t c = {r.izq - origen.x, r.arr - origen.y, r.der - origen.x, r.abj - origen.y};
        alcance.push_back({it, plat_region_crea_rect(&c)});
    }
    for (int32_t y : paradas(d, PLAT_SB_VERT))
        for (int32_t x : paradas(d, PLAT_SB_HORZ)) {
            if (barras != 0) desplaza(d, x, y);
            plat_imagen_t *img = imagen_dialogo(d);
            if (img == nullptr) {
                s_visto.fallos.push_back("no picture");
                for (Alcance &a : alcance) plat_region_libera(a.falta);
                return;
            }
            mira_vista(d, img, vistos, alcance);
            if (s_visto.imagen == nullptr) s_visto.imagen = img;   // the first view is pictured
            else plat_imagen_libera(img);
        }
    // every item wholly shown by the views taken together
    for (Alcance &a : alcance) {
        if (!plat_region_es_vacia(a.falta)) {
            plat_rect_t r;
            plat_region_caja(a.falta, &r);
            std::ostringstream f;
            f << "item " << a.item->id << ": (" << r.izq << ", " << r.arr << ")-(" << r.der << ", " << r.abj
              << ") of it never on the view";
            s_visto.fallos.push_back(f.str());
        }
        plat_region_libera(a.falta);
    }
}

int16_t mira(qdlog d, qevt)
{
    if (++s_eventos != 3) return 1;
    mira_dialogo(d);
    plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
    return 1;
}

std::string html(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '&') r += "&amp;";
        else if (c == '"') r += "&quot;";
        else r += c;
    }
    return r;
}

std::string utf8(const std::string &ansi)
{
    std::vector<char> b(ansi.size() * 3 + 1);
    plat_ansi_a_utf8(ansi.c_str(), b.data(), b.size());
    return b.data();
}

class Galeria : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        if (HasFatalFailure()) return;
        s_x11 = std::string(GetParam()) == "x11";
        plat_ventana_reinicia();
        plat_caja_reinicia();
        ASSERT_EQ(plat_pantalla_configura(ANCHO, ALTO, 32), 0);
#ifdef GALERIA_CON_X11
        if (s_x11) {
            ASSERT_TRUE(servidor_.arranca()) << servidor_.error();
            char error[256] = "";
            ASSERT_TRUE(plat_x11_abre(servidor_.pantalla().c_str(), error, sizeof error)) << error;
            plat_sistema_instala(plat_x11_sistema());
            plat_reloj_pon_modo(PLAT_RELOJ_REAL);
            plat_ventana_reinicia();
        }
#else
        ASSERT_FALSE(s_x11) << "this build has no X11 window system";
#endif
        plat_clase_t c{};
        c.nombre = "GaleriaPrincipal";
        c.proc = proc_principal;
        ASSERT_TRUE(plat_clase_registra(&c));
        principal_ = plat_ventana_crea(0, "GaleriaPrincipal", "TRABEX", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, ANCHO,
                                       ALTO, nullptr, 0, nullptr);
        ASSERT_NE(principal_, nullptr);
        Internacional.idioma = 1;
        bucle_SetVentanaPrincipal(principal_);
        d_DefineTamanyo(ANCHO, ALTO);
        d_DefineZonas(1, nullptr);
        dlg_InicDialogos();
        pal_CreaCache();
        fnt_CreaFuentesVentana(principal_);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
    }
    void TearDown() override
    {
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        bucle_ReiniciaModulo();
        plat_ventana_reinicia();
#ifdef GALERIA_CON_X11
        if (s_x11) {
            plat_sistema_instala(nullptr);
            plat_x11_cierra();
        }
#endif
        UnidadTrabex::TearDown();
    }

    plat_hwnd_t principal_ = nullptr;
#ifdef GALERIA_CON_X11
    ServidorX servidor_;
#endif
};

TEST_P(Galeria, CadaDialogoCabeEnLaPantallaYMuestraSusTextos)
{
    const std::filesystem::path carpeta = std::filesystem::path(GALERIA_DIR) / GetParam();
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    std::ostringstream indice;
    indice << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Dialogos de TRABEX (" << GetParam()
           << ")</title></head><body>\n<h1>Dialogos de TRABEX (" << GetParam() << ")</h1>\n";
    int total = 0, con_fallos = 0, mayores = 0;
    for (const Conjunto &cj : CONJUNTOS) {
        const std::vector<int> numeros = dialogos_de(cj.fuente);
        EXPECT_FALSE(numeros.empty()) << cj.fuente;
        indice << "<h2>" << html(cj.recursos) << "</h2>\n";
        for (int n : numeros) {
            SCOPED_TRACE(std::string(cj.recursos) + " " + std::to_string(n));
            msg_selecciona_catalogo(cj.recursos, 1);
            s_visto = Visto();
            s_eventos = 0;
            prueba_omite(20);
            qdlog d = res_LeeDialogo(cj.recursos, static_cast<int16_t>(n), RES_IDIOMA_DEFECTO);
            if (d == nullptr) {
                ADD_FAILURE() << "the dialog cannot be read";
                continue;
            }
            dlg_SetFuncDlog(d, mira);
            dlg_EjecutaDlog(d);
            dlg_LiberaDlog(d);
            plat_caja_reinicia();
            total++;
            if (s_eventos < 3) s_visto.fallos.push_back("the dialog never ran three events");
            std::string nombre = std::filesystem::path(cj.recursos).filename().string() + "_" + std::to_string(n) + ".png";
            if (s_visto.imagen != nullptr) {
                const std::string ruta = "/usr/VELK/TEMPORAL/GALERIA.PNG";
                EXPECT_EQ(plat_png_escribe(s_visto.imagen, ruta.c_str()), 0) << plat_png_error();
                plat_imagen_libera(s_visto.imagen);
                std::error_code ec;
                std::filesystem::copy_file(unidad.en("usr/VELK/TEMPORAL/GALERIA.PNG"), carpeta / nombre,
                                           std::filesystem::copy_options::overwrite_existing, ec);
                EXPECT_FALSE(ec) << ec.message();
            }
            for (const std::string &f : s_visto.fallos) ADD_FAILURE() << utf8(s_visto.titulo) << ": " << utf8(f);
            if (!s_visto.fallos.empty()) con_fallos++;
            indice << "<h3>" << n << " &mdash; " << html(utf8(s_visto.titulo)) << "</h3>\n";
            for (const std::string &f : s_visto.fallos) indice << "<p style=\"color:red\">" << html(utf8(f)) << "</p>\n";
            if (!s_visto.mayor.empty()) {
                mayores++;
                indice << "<p style=\"color:orange\">" << html(s_visto.mayor) << "</p>\n";
                std::printf("larger than the screen: %s %d %s\n", cj.recursos, n, s_visto.mayor.c_str());
            }
            for (const std::string &f : s_visto.cubiertos) indice << "<p>" << html(utf8(f)) << "</p>\n";
            indice << "<img src=\"" << nombre << "\" alt=\"" << n << "\">\n";
        }
    }
    indice << "<p>" << total << " dialogos, " << con_fallos << " con fallos, " << mayores
           << " mayores que la pantalla.</p>\n</body></html>\n";
    std::ofstream(carpeta / "index.html") << indice.str();
    EXPECT_GT(total, 100);
    std::printf("gallery (%s): %d dialogs, %d with faults, in %s\n", GetParam(), total, con_fallos,
                carpeta.c_str());
}

// The column dialog, taller than a 1024 x 768 screen, walked as a user does:
// its first label on the view as it opens, then a press on the lower part
// of its scroll bar after another (the pointer through the X server on X)
// until its last item, the lowest one, is on the view.
struct Recorrido {
    bool primero_visto = false, ultimo_visto = false;
    int pulsaciones = 0;
    int32_t origen_final = 0;
    void *x = nullptr;   // the second X connection the pointer is moved through
};
Recorrido s_recorrido;

bool item_en_vista(qdlog d, qitem it)
{
    if (it == nullptr || it->hWControl == nullptr || !plat_ventana_visible(it->hWControl)) return false;
    plat_rect_t r;
    plat_ventana_rect(it->hWControl, &r);
    const plat_rect_t v = vista_en_pantalla(d);
    return r.izq >= v.izq && r.der <= v.der && r.arr >= v.arr && r.abj <= v.abj && r.abj <= ALTO;
}

int16_t recorre(qdlog d, qevt)
{
    if (++s_eventos < 3) return 1;
    qitem primero = nullptr, ultimo = nullptr;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->text != nullptr && std::string(it->text).rfind("Grupo inicial", 0) == 0) primero = it;
        if (it->hWControl != nullptr && plat_ventana_visible(it->hWControl) &&
            (ultimo == nullptr || it->ritem.bottom > ultimo->ritem.bottom))
            ultimo = it;   // the lowest one
    }
    if (s_eventos == 3) s_recorrido.primero_visto = item_en_vista(d, primero);
    if (item_en_vista(d, ultimo) || s_recorrido.pulsaciones >= 60) {
        s_recorrido.ultimo_visto = item_en_vista(d, ultimo);
        plat_punto_t o = {0, 0};
        plat_ventana_origen_cliente(d->hdlg, &o);
        s_recorrido.origen_final = o.y;
        plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
        return 1;
    }
    // a press between the thumb and the lower arrow: a page down
    plat_desplaza_estado_t e;
    plat_rect_t vr;
    if (!plat_desplaza_estado(d->hdlg, PLAT_SB_VERT, &e) || !plat_ventana_rect(d->hdlg, &vr)) {
        s_recorrido.pulsaciones = 60;
        dlg_DespiertaBucle(d);
        return 1;
    }
    const int32_t x = vr.izq + (e.rect.izq + e.rect.der) / 2;
    const int32_t y = vr.arr + (e.pulgar.abj + e.rect.abj - plat_metrica_sistema(PLAT_SM_CYVSCROLL)) / 2;
    s_recorrido.pulsaciones++;
#ifdef GALERIA_CON_XTEST
    if (s_x11) {
        Display *otro = static_cast<Display *>(s_recorrido.x);
        XTestFakeMotionEvent(otro, 0, x, y, 0);
        XTestFakeButtonEvent(otro, 1, True, 0);
        XTestFakeButtonEvent(otro, 1, False, 0);
        XFlush(otro);
        return 1;
    }
#endif
    plat_entrada_clic(x, y, PLAT_BOTON_IZQUIERDO);
    return 1;
}

TEST_P(Galeria, ElDialogoDelPilarSeRecorreConSuBarraHastaSuUltimoItem)
{
#ifdef GALERIA_CON_X11
    Display *otro = nullptr;
    if (s_x11) {
#ifdef GALERIA_CON_XTEST
        otro = XOpenDisplay(servidor_.pantalla().c_str());
        ASSERT_NE(otro, nullptr);
#else
        FAIL() << "this build has no XTest to move the pointer with";
#endif
    }
    s_recorrido = Recorrido();
    s_recorrido.x = otro;
#else
    s_recorrido = Recorrido();
#endif
    msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
    s_eventos = 0;
    prueba_omite(20);
    qdlog d = res_LeeDialogo("/usr/VELK/Q8W/ENTPIL2", 4109, RES_IDIOMA_DEFECTO);
    ASSERT_NE(d, nullptr);
    dlg_SetFuncDlog(d, recorre);
    dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
#ifdef GALERIA_CON_XTEST
    if (otro != nullptr) XCloseDisplay(otro);
#endif
    EXPECT_TRUE(s_recorrido.primero_visto);
    EXPECT_TRUE(s_recorrido.ultimo_visto) << s_recorrido.pulsaciones << " presses";
    EXPECT_GT(s_recorrido.pulsaciones, 0);
    EXPECT_GT(s_recorrido.origen_final, 0);
}

// The foundation-load label dialog (4164) over a job of two foundation
// columns, designed, with the label sizes the construction drawings
// register: pictured into the gallery once it has painted; every label box
// (reference, load table, start reinforcement) lies inside the plan view
// with a real size (wider than a few pixels, the table wider than the
// reference) and its four sides show ink on the picture; each reference's
// text lies inside its box, in letters; each column's section outline is
// at its place; the view's first four buttons show their captions.  Then
// the view's zoom-window button and two clicks bring P1's load table to
// the view's width, where its texts read as letters inside its box.
struct RotulosVistos {
    plat_imagen_t *imagen = nullptr;
    plat_imagen_t *imagen_zoom = nullptr;       // zoomed onto P1's load table
    std::vector<std::array<double, 4>> cajas;   // metres of the job
    std::vector<std::array<int32_t, 4>> zoom_pixels;   // the boxes on the zoomed picture
    std::vector<std::array<int32_t, 4>> en_pixels;   // picture pixels (left, top, right, bottom)
    plat_rect_t vista = {0, 0, 0, 0};             // the plan view's item, picture pixels
    std::vector<std::array<int32_t, 4>> botones;  // the view's five buttons' boxes, picture pixels
};
RotulosVistos s_rotulos;

// The boxes (metres of the job) in picture pixels (left, top, right,
// bottom) through the plan view's scale, as its pointer events have it;
// with cliente, in the dialog's client pixels (rows from the top).
std::vector<std::array<int32_t, 4>> en_pixels_de(qdlog d, const std::vector<std::array<double, 4>> &cajas,
                                                 bool cliente = false)
{
    std::vector<std::array<int32_t, 4>> r;
    plat_rect_t vr;
    plat_ventana_rect(d->hdlg, &vr);
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &o);
    const int32_t ox = cliente ? 0 : o.x - vr.izq, oy = cliente ? 0 : o.y - vr.arr;
    double x0 = 0, y0 = 0, x1 = 100, y1 = 0, x2 = 0, y2 = 100;
    mui_t *ui = mui_Busca(dlg_GetItem(d, 2));
    if (ui == nullptr) return r;
    mui_estado_t antes;
    mui_ActivaEscala(ui, &antes);
    mui_PixelsAMetros(&x0, &y0);
    mui_PixelsAMetros(&x1, &y1);
    mui_PixelsAMetros(&x2, &y2);
    e0_SetEstado(&antes.ventana, &antes.pixels, &antes.anterior, &antes.aspecto, &antes.escala);
    const double a = (x1 - x0) / 100, b = (x2 - x0) / 100, c = (y1 - y0) / 100, e = (y2 - y0) / 100;
    const double det = a * e - b * c;
    const auto pixel = [&](double x, double y, int32_t *px, int32_t *py) {
        const double u = (e * (x - x0) - b * (y - y0)) / det, v = (-c * (x - x0) + a * (y - y0)) / det;
        *px = (int32_t)std::lround(u) + ox;
        *py = (int32_t)std::lround(v) + oy;
    };
    for (const auto &k : cajas) {
        int32_t l, t, rr, bo;
        pixel(std::min(k[0], k[2]), std::max(k[1], k[3]), &l, &t);
        pixel(std::max(k[0], k[2]), std::min(k[1], k[3]), &rr, &bo);
        r.push_back({std::min(l, rr), std::min(t, bo), std::max(l, rr), std::max(t, bo)});
    }
    return r;
}

// A first-button click on the plan view at a client pixel.
void clic_en_vista(qdlog d, int32_t x, int32_t y)
{
    qitem it = dlg_GetItem(d, 2);
    evento_t e{};
    e.posicion = uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16);
    e.boton = '1';
    e.tipo = _EVT_MOUSE;
    it->func(d, it, &e);
}

// Event 3: the dialog as it opens is pictured; then the view's zoom-window
// button is pressed and a window drawn round P1's load table with two
// clicks.  Event 6: the zoomed view is pictured and the dialog cancelled.
int16_t mira_rotulos(qdlog d, qevt)
{
    ++s_eventos;
    qitem it = dlg_GetItem(d, 2);
    if (it == nullptr || mui_Busca(it) == nullptr) return 1;
    plat_rect_t vr;
    plat_ventana_rect(d->hdlg, &vr);
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &o);
    const int32_t ox = o.x - vr.izq, oy = o.y - vr.arr;
    if (s_eventos == 6) {
        s_rotulos.imagen_zoom = imagen_dialogo(d);
        s_rotulos.zoom_pixels = en_pixels_de(d, s_rotulos.cajas);
        plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
        return 1;
    }
    if (s_eventos != 3) return 1;
    s_rotulos.imagen = imagen_dialogo(d);
    s_rotulos.en_pixels = en_pixels_de(d, s_rotulos.cajas);
    if (it->hWControl != nullptr) {
        plat_rect_t r;
        plat_ventana_rect(it->hWControl, &r);
        s_rotulos.vista = {r.izq - vr.izq, r.arr - vr.arr, r.der - vr.izq, r.abj - vr.arr};
    } else {
        s_rotulos.vista = {ox + it->ritem.left, oy + it->ritem.top, ox + it->ritem.right, oy + it->ritem.bottom};
    }
    // the button row along the item's top: each box starts 2 pixels after
    // the previous one's frame, as wide as its label (made even) in
    // characters of the dialog's font and a character high, 4 below the top
    tguardar();
    dlg_SeleccionaFuente(d);
    const int32_t fx = d_FONTX(), fy = d_FONTY();
    treponer();
    int32_t cursor = it->ritem.left + 2;
    std::array<int32_t, 4> zoom{};
    for (int b = 0; b < 5; b++) {
        const int32_t pares = (int32_t)((std::strlen(mui_Etiquetas()[b]) + 1) / 2 * 2);
        const std::array<int32_t, 4> caja = {cursor + 2, it->ritem.top + 4, cursor + 2 + pares * fx, it->ritem.top + 4 + fy};
        s_rotulos.botones.push_back({caja[0] + ox, caja[1] + oy, caja[2] + ox, caja[3] + oy});
        if (b == 4) zoom = caja;
        cursor += pares * fx + 4;
    }
    // the zoom window round P1's table, a little larger than its box
    clic_en_vista(d, (zoom[0] + zoom[2]) / 2, (zoom[1] + zoom[3]) / 2);
    const auto &t = s_rotulos.cajas[1];
    const std::vector<std::array<int32_t, 4>> c =
        en_pixels_de(d, {{std::min(t[0], t[2]) - 0.3, std::min(t[1], t[3]) - 0.3, std::max(t[0], t[2]) + 0.3, std::max(t[1], t[3]) + 0.3}}, true);
    if (c.size() == 1) {
        clic_en_vista(d, c[0][0], c[0][1]);
        clic_en_vista(d, c[0][2], c[0][3]);
    }
    return 1;
}

TEST_P(Galeria, ElDialogoDeRotulosDeCargasConSusTamanyos)
{
    msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
    esc_Inicializa();   // the screen's scales, as the program makes them at its start
    conv_inicia();
    cargcim_registra_servicios();
    obra_t obra{};
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    obra_crea(&obra, CIERTO, FALSO);
    prueba_grupo_de_plantas(&obra, 1);
    prueba_pilar_en_grupos(&obra, "P1", 0, 1, 0.0, 0.0);
    prueba_pilar_en_grupos(&obra, "P2", 0, 1, 5.0, 3.0);
    for (uint16_t i = 0; i < obra.numPilares; i++) {
        obra.pilar[i].cimentacion_o_apeo = 'C';
        prueba_dib_zonas(&obra, i);
        prueba_dib_seccion_rect(&obra, i, 0.40, 0.40);
        prueba_dib_resultados_rect(&obra, i, prueba_dib_armado_p1());
        // its start: four corner bars and two a face, into a 0.60 m support
        tramo_result_t &a = obra.pilar[i].result->arranque;
        a.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
        a.rr.esq = {4, 1, 0.60};
        a.rr.caraX = {2, 0, 0.40};
        a.rr.caraY = {2, 0, 0.40};
        obra.pilar[i].cota_inf_apoyo_gpi = -0.60;
        obra.pilar[i].cota_sup_apoyo_gpi = 0.0;
    }
    obra.con_resultados = CIERTO;
    plcarcim_plano_t pl{};
    pl.divEscala = 50;
    pl.con_ref = pl.con_arranques = pl.con_momentos = pl.cortantes = CIERTO;
    pl.unidades = 1;
    defplano_cargcim_t config;
    defplano_cargcim_defecto(&config);
    const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
    double despl[2][6];
    for (auto &d : despl) std::copy(defecto, defecto + 6, d);
    // the boxes the dialog draws, from the same sizes
    dim_rotulos_t *dp = nullptr, *dt = nullptr;
    plcarcim_crea_dimensiones(&obra, &dp, &dt);
    dgcarcim_pon_despl_rotulos(despl, NULL);
    plcarcim_calcula_dimensiones(&obra, &pl, &config, dp, dt, NULL, NULL);
    s_rotulos = RotulosVistos();
    const dgcarcim_opc_dibujo_t opc = {0, 0};
    for (uint16_t i = 0; i < obra.numPilares; i++)
        for (int tipo = ROTULO_REFERENCIA; tipo <= ROTULO_ARRANQUES; tipo++) {
            std::array<double, 4> k;
            plcarcim_rectangulo_rotulo(&obra, i, dp, dt, CIERTO, tipo, FALSO, &opc, &k[0], &k[1], &k[2], &k[3]);
            s_rotulos.cajas.push_back(k);
        }
    // then the two sections, 0.40 x 0.40 about their plan positions
    for (const std::array<double, 2> c : {std::array<double, 2>{0.0, 0.0}, std::array<double, 2>{5.0, 3.0}})
        s_rotulos.cajas.push_back({c[0] - 0.20, c[1] - 0.20, c[0] + 0.20, c[1] + 0.20});
    dgcarcim_pon_despl_rotulos(NULL, NULL);
    plcarcim_libera_dimensiones(&dp, &dt);

    s_eventos = 0;
    prueba_omite(20);
    dgcarcim_pon_observador(mira_rotulos);
    EXPECT_EQ(dgcarcim_edita_despl_rotulos(&obra, &pl, &config, despl, NULL, CIERTO, CIERTO, CIERTO), 0);
    dgcarcim_pon_observador(nullptr);
    plat_caja_reinicia();
    ASSERT_NE(s_rotulos.imagen, nullptr) << "the dialog never painted";
    const std::filesystem::path carpeta = std::filesystem::path(GALERIA_DIR) / GetParam();
    std::filesystem::create_directories(carpeta);
    EXPECT_EQ(plat_png_escribe(s_rotulos.imagen, "/usr/VELK/TEMPORAL/GALERIA.PNG"), 0) << plat_png_error();
    std::error_code ec;
    std::filesystem::copy_file(unidad.en("usr/VELK/TEMPORAL/GALERIA.PNG"), carpeta / "ENTPIL2_4164_rotulos.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
    // the view's background: its most common colour
    const plat_rect_t v = s_rotulos.vista;
    std::map<plat_color_t, int> colores;
    for (int32_t y = v.arr + 2; y < v.abj - 2; y += 2)
        for (int32_t x = v.izq + 2; x < v.der - 2; x += 2) colores[plat_imagen_color(s_rotulos.imagen, x, y) & 0xFFFFFF]++;
    ASSERT_FALSE(colores.empty());
    const plat_color_t fondo =
        std::max_element(colores.begin(), colores.end(), [](auto &p, auto &q) { return p.second < q.second; })->first;
    // the share of a side's pixels with ink within 2 pixels across it
    const auto tinta = [&](int32_t x, int32_t y) {
        for (int32_t d = -2; d <= 2; d++)
            if ((plat_imagen_color(s_rotulos.imagen, x + d, y) & 0xFFFFFF) != fondo ||
                (plat_imagen_color(s_rotulos.imagen, x, y + d) & 0xFFFFFF) != fondo)
                return true;
        return false;
    };
    const auto lado = [&](int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
        int n = 0, con = 0;
        for (int32_t x = xa, y = ya;; x += (xb > xa), y += (yb > ya)) {
            n++;
            if (tinta(x, y)) con++;
            if (x >= xb && y >= yb) break;
        }
        return (double)con / n;
    };
    ASSERT_EQ(s_rotulos.en_pixels.size(), 8u);
    for (size_t k = 0; k < 6; k++) {
        const auto &c = s_rotulos.en_pixels[k];
        SCOPED_TRACE("P" + std::to_string(k / 3 + 1) + " label " + std::to_string(k % 3) + " at (" +
                     std::to_string(c[0]) + ", " + std::to_string(c[1]) + ")-(" + std::to_string(c[2]) + ", " +
                     std::to_string(c[3]) + ")");
        EXPECT_GE(c[0], v.izq);
        EXPECT_LE(c[2], v.der);
        EXPECT_GE(c[1], v.arr);
        EXPECT_LE(c[3], v.abj);
        EXPECT_GT(c[2] - c[0], 4);
        EXPECT_GT(c[3] - c[1], 2);
        // drawn in exclusive-or, a side loses the pixels its texts cross
        EXPECT_GE(lado(c[0], c[1], c[2], c[1]), 0.5) << "top";
        EXPECT_GE(lado(c[0], c[3], c[2], c[3]), 0.5) << "bottom";
        EXPECT_GE(lado(c[0], c[1], c[0], c[3]), 0.5) << "left";
        EXPECT_GE(lado(c[2], c[1], c[2], c[3]), 0.5) << "right";
    }
    // the load table wider than the reference
    EXPECT_GT(s_rotulos.en_pixels[1][2] - s_rotulos.en_pixels[1][0], s_rotulos.en_pixels[0][2] - s_rotulos.en_pixels[0][0]);
    const auto es_tinta = [&](int32_t x, int32_t y) { return (plat_imagen_color(s_rotulos.imagen, x, y) & 0xFFFFFF) != fondo; };
    // The references: the box's row or column with the most ink within 2
    // pixels of where its side should be.
    const auto lado_real = [&](int32_t fijo, int32_t a, int32_t b, bool fila) {
        int32_t mejor = fijo, n_mejor = -1;
        for (int32_t f = fijo - 2; f <= fijo + 2; f++) {
            int32_t n = 0;
            for (int32_t i = a; i <= b; i++) n += fila ? es_tinta(i, f) : es_tinta(f, i);
            if (n > n_mejor) mejor = f, n_mejor = n;
        }
        return mejor;
    };
    for (size_t k : {0u, 3u}) {
        const auto &c = s_rotulos.en_pixels[k];
        SCOPED_TRACE("P" + std::to_string(k / 3 + 1) + "'s reference");
        const int32_t arriba = lado_real(c[1], c[0] + 3, c[2] - 3, true), abajo = lado_real(c[3], c[0] + 3, c[2] - 3, true);
        const int32_t izq = lado_real(c[0], c[1] + 3, c[3] - 3, false), der = lado_real(c[2], c[1] + 3, c[3] - 3, false);
        // its text stays inside: nothing in the 5 rows above its top side,
        // nor in the 5 columns right of its right side (a side is not
        // touched by its text, which lies within the margins)
        int fuera = 0;
        for (int32_t y = arriba - 5; y < arriba; y++)
            for (int32_t x = izq - 1; x <= der + 5; x++) fuera += es_tinta(x, y);
        for (int32_t x = der + 1; x <= der + 5; x++)
            for (int32_t y = arriba; y < abajo - 1; y++) fuera += es_tinta(x, y);
        EXPECT_EQ(fuera, 0) << "ink outside the reference's box, (" << izq << ", " << arriba << ")-(" << der << ", " << abajo << ")";
        int lleno = 0;
        for (int32_t x = izq + 1; x < der; x++) lleno += es_tinta(x, arriba);
        EXPECT_EQ(lleno, der - izq - 1) << "a text crossed the top side";
        // and it is letters, not a bar: ink on a part of the inside only
        int dentro = 0, n = 0;
        for (int32_t y = arriba + 1; y < abajo; y++)
            for (int32_t x = izq + 1; x < der; x++) n++, dentro += es_tinta(x, y);
        EXPECT_GT(dentro, n / 20);
        EXPECT_LT(dentro, n / 2);
    }
    // The sections' outlines, 0.40 m about each column's position: ink
    // along nearly every pixel of each side (a pixel either way across).
    for (size_t k : {6u, 7u}) {
        const auto &c = s_rotulos.en_pixels[k];
        SCOPED_TRACE("P" + std::to_string(k - 5) + "'s section at (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) +
                     ")-(" + std::to_string(c[2]) + ", " + std::to_string(c[3]) + ")");
        EXPECT_GT(c[2] - c[0], 10);
        const auto recta = [&](int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
            int n = 0, con = 0;
            for (int32_t x = xa, y = ya;; x += (xb > xa), y += (yb > ya)) {
                n++;
                bool t = false;
                for (int32_t d = -1; d <= 1; d++) t = t || (xa == xb ? es_tinta(x + d, y) : es_tinta(x, y + d));
                con += t;
                if (x >= xb && y >= yb) break;
            }
            return (double)con / n;
        };
        EXPECT_GE(recta(c[0] + 2, c[1], c[2] - 2, c[1]), 0.9) << "top";
        EXPECT_GE(recta(c[0] + 2, c[3], c[2] - 2, c[3]), 0.9) << "bottom";
        EXPECT_GE(recta(c[0], c[1] + 2, c[0], c[3] - 2), 0.9) << "left";
        EXPECT_GE(recta(c[2], c[1] + 2, c[2], c[3] - 2), 0.9) << "right";
        // and nothing across its middle: an outline, not a filled box
        int medio = 0;
        for (int32_t x = c[0] + 3; x <= c[2] - 3; x++) medio += es_tinta(x, (c[1] + c[3]) / 2);
        EXPECT_EQ(medio, 0);
    }
    // The five buttons of the view's row, with their own captions: ink of a
    // caption inside each box, whose face is its commonest colour.  The
    // zoom window's caption is the one character 0x12, the up-down arrow.
    ASSERT_EQ(s_rotulos.botones.size(), 5u);
    const char *const etiquetas[5] = {"vA", "vC", "vD", "Rd", "\x12"};
    for (int b = 0; b < 5; b++) {
        EXPECT_STREQ(mui_Etiquetas()[b], etiquetas[b]);
        const auto &c = s_rotulos.botones[(size_t)b];
        std::map<plat_color_t, int> caja;
        for (int32_t y = c[1]; y < c[3]; y++)
            for (int32_t x = c[0]; x < c[2]; x++) caja[plat_imagen_color(s_rotulos.imagen, x, y) & 0xFFFFFF]++;
        const auto cara = std::max_element(caja.begin(), caja.end(), [](auto &p, auto &q) { return p.second < q.second; });
        const int total = (c[2] - c[0]) * (c[3] - c[1]);
        EXPECT_GE(total - cara->second, 12) << "button " << b + 1 << "'s caption at (" << c[0] << ", " << c[1] << ")";
        EXPECT_LT(total - cara->second, total / 2) << "button " << b + 1;
    }
    plat_imagen_libera(s_rotulos.imagen);
    s_rotulos.imagen = nullptr;
    // Zoomed by the view's zoom window onto P1's load table
    ASSERT_NE(s_rotulos.imagen_zoom, nullptr) << "the zoomed view was not pictured";
    ASSERT_EQ(s_rotulos.zoom_pixels.size(), 8u);
    {
        // P1's table fills the view's width: its texts read as letters,
        // inked on a small part of its inside (as bars they filled their
        // lines), and none runs out of its box on the right
        const auto &c = s_rotulos.zoom_pixels[1];
        SCOPED_TRACE("P1's table zoomed, (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ")-(" +
                     std::to_string(c[2]) + ", " + std::to_string(c[3]) + ")");
        EXPECT_GE(c[0], v.izq);
        EXPECT_LE(c[2], v.der);
        EXPECT_GT(c[2] - c[0], (v.der - v.izq) / 2);
        const auto tinta_z = [&](int32_t x, int32_t y) {
            return (plat_imagen_color(s_rotulos.imagen_zoom, x, y) & 0xFFFFFF) != fondo;
        };
        int n = 0, con = 0;
        for (int32_t y = c[1] + 2; y < c[3] - 1; y++)
            for (int32_t x = c[0] + 2; x < c[2] - 1; x++) n++, con += tinta_z(x, y);
        EXPECT_GT(con, n / 50);
        EXPECT_LT(con, n / 4);
        int fuera = 0;
        for (int32_t y = c[1] + 3; y < c[3] - 2; y++)
            for (int32_t x = c[2] + 3; x <= c[2] + 10; x++) fuera += tinta_z(x, y);
        EXPECT_EQ(fuera, 0) << "ink right of the table's box";
    }
    EXPECT_EQ(plat_png_escribe(s_rotulos.imagen_zoom, "/usr/VELK/TEMPORAL/GALERIA.PNG"), 0) << plat_png_error();
    std::filesystem::copy_file(unidad.en("usr/VELK/TEMPORAL/GALERIA.PNG"), carpeta / "ENTPIL2_4164_rotulos_zoom.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
    plat_imagen_libera(s_rotulos.imagen_zoom);
    s_rotulos.imagen_zoom = nullptr;
    obra_libera_resultados_pilares_y_pantallas(&obra);
    obra_libera(&obra);
    conv_libera_textos();
    plcarcim_registra_servicios(NULL);
    esc_Libera();
    gen_Termina();   // the plot fonts the label sizes opened, closed while the drive is there
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Galeria, ::testing::Values("headless", "x11"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

}   // namespace
