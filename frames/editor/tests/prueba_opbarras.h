// prueba_opbarras.h - the fixture of the bar options' tests: the editor's
// fixture (prueba_dlgport.h) with frame 1 of group 1 (two spans of 4 m)
// given the bars a test lists, the plot fonts the schedules' texts are
// measured with, and the user's pointer in the editor's drawing zone at a
// drawing point (a move, a click, the second button), as the zone gets
// them.  Header only.
#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

#include "barra.h"
#include "dibport.h"
#include "escalas.h"
#include "genusfon.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "prueba_dlgport.h"
#include "rectng.h"
#include "vigbarra.h"
#include "vigdatos.h"

// A bar of the fixture: kind, count, diameter, its straight part from xorg
// to xext (m along the frame, in span 0) at depth dz and its hooks (m, 0
// none), of steel 0 unless acero says.  A clip has its two legs across the
// web at its ends and its copies 0.10 apart vertically.
struct barra_prueba_t {
    int32_t tipo, tipo_extendido;
    uint16_t numero, ind_diam;
    double xorg, xext, dz, pata_org, pata_ext;
    uint16_t acero = 0;
};

inline struct barra *crea_barra_prueba(const barra_prueba_t &b)
{
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(b.tipo, FALSO, &sup, &inf);
    const double dir = inf && !sup ? 1 : -1;   // hooks into the section
    const bool grampo = b.tipo == BARRA_ALMA && b.tipo_extendido == vig_PIEL_GRAMPO;
    std::vector<struct punto> p;
    if (grampo) p.push_back({0, {b.xorg, 0.2, b.dz}, 0});
    else if (b.pata_org > 0) p.push_back({0, {b.xorg, 0.1, b.dz + dir * b.pata_org}, 0});
    const uint16_t seg = (uint16_t)p.size();
    p.push_back({0, {b.xorg, 0.1, b.dz}, 0});
    p.push_back({0, {b.xext, 0.1, b.dz}, 0});
    if (grampo) p.push_back({0, {b.xext, 0.2, b.dz}, 0});
    else if (b.pata_ext > 0) p.push_back({0, {b.xext, 0.1, b.dz + dir * b.pata_ext}, 0});
    std::vector<const struct punto *> pp;
    for (const struct punto &q : p) pp.push_back(&q);
    const bool alma = b.tipo == BARRA_ALMA;
    std::vector<struct despl_t> pasos(b.numero - 1u, despl_t{0., alma ? 0. : -0.05, alma ? 0.1 : 0.});
    struct desplaz copias = {(uint16_t)pasos.size(), pasos.empty() ? nullptr : pasos.data()};
    return vig_crea_barra(b.tipo, b.tipo_extendido, b.numero, &copias, b.ind_diam, b.acero, 0, FALSO, FALSO, 1,
                          b.xorg, b.xext, 0, 0, seg, (uint16_t)pp.size(), pp.data(), FALSO, FALSO, FALSO);
}

class PruebaBarrasEditor : public PruebaEditor {
protected:
    obra_t obra_series_{};   // a job with the installed tables and beam series the elevation draws with

    void SetUp() override
    {
        PruebaEditor::SetUp();
        obra_crea(&obra_series_, CIERTO, CIERTO);
        if (obra_series_.nombre != nullptr) cad_libera(obra_series_.nombre);
        obra_series_.nombre = cad_duplica(OBRA_EDITOR);
        dlgp_registra_editor();
        dlgp_opciones_editor(&opc_);
        copia_planos();
    }
    void TearDown() override
    {
        gen_Termina();   // the glyph files are on this test's drive
        port_libera_opciones(&opc_);
        dlgp_registra_alzado(nullptr);
        port_registra_servicios(nullptr);
        cad_libera(obra_series_.nombre);   // a job of the test, never named on the drive
        obra_series_.nombre = nullptr;
        obra_libera(&obra_series_);
        PruebaEditor::TearDown();
    }
    // Runs the editor with its elevation on frame 1 of group 1, the steps
    // scripted; then leaves it, a question answered with button salida (0
    // yes: leave without saving).
    void edita_alzado(const std::vector<std::function<void()>> &pasos, int salida = 0)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] {});   // the load's messages answered first
        for (const auto &p : pasos) guion.paso(p);
        guion.paso([salida] {
            cajas_botones = {salida};
            dlg_TerminaDlog(0);
        });
        guion.paso([] {});   // the question answered
        port_dialogo_portico(&obra_series_, 1, 1, nullptr, &opc_, prueba_graba_flecha, nullptr,
                             prueba_graba_pretensado);
        guion.quita();
    }
    // Frame 1 of group 1 with these bars (and the options' largest bar
    // length, m), written to the frame file.
    void barras(const std::vector<barra_prueba_t> &lista, double long_max = 12,
                const std::function<void(struct portico *)> &cambia = nullptr)
    {
        struct portico *p = vig_lee_portico(1, 1);
        ASSERT_NE(p, nullptr);
        if (cambia) cambia(p);
        if (p->barras != nullptr) arr_DestruirPunteros(p->barras, vig_libera_barra);
        p->barras = arr_CrearPunteros();
        for (const barra_prueba_t &b : lista) arr_AnyadirPuntero(p->barras, crea_barra_prueba(b));
        // the stirrups counted as the beam design counts them
        for (uint32_t k = 0; p->estribos != nullptr && k < arr_GetNumElementos(p->estribos); k++) {
            struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, k);
            e->numEstribosIguales = (uint16_t)(std::lround((e->dl_ext - e->dl_org) / e->desplEstribosIguales.dl) + 1);
        }
        ASSERT_TRUE(vig_graba_portico(p, 1, 1));
        vig_libera_portico(p);
        struct opciones *o = vig_lee_opciones();
        ASSERT_NE(o, nullptr);
        o->LongMaxBarras = long_max;
        ASSERT_TRUE(vig_graba_opciones(o));
        vig_libera_opciones(o);
        ASSERT_TRUE(vig_guarda_fichero_porticos());
    }

public:
    // The frame bars of the running editor, in list order.
    static struct barra *barra_port(uint32_t i)
    {
        const struct portico *p = registro()->vig_port;
        return i < arr_GetNumElementos(p->barras) ? (struct barra *)arr_GetPuntero(p->barras, i) : nullptr;
    }
    static uint32_t num_barras() { return arr_GetNumElementos(registro()->vig_port->barras); }
    // The bar object of frame bar b in the running editor's schedules.
    static barra_dib_t *objeto(const struct barra *b)
    {
        armado_portico_t *a = dibp_armado(registro()->portico);
        for (int k = 0; a != nullptr && k < 3; k++) {
            despiece_t *d = arm_GetDespiece(a, k);
            for (uint32_t i = 0; i < desp_GetNumBarras(d); i++)
                if (ba_GetBarraPort(desp_GetBarra(d, i)) == b) return desp_GetBarra(d, i);
        }
        return nullptr;
    }
    // The pointer in the drawing zone at drawing point (x, y): boton 0 a
    // move, '1' a click, '2' the second button.
    static void raton(double x, double y, char boton)
    {
        qitem z = item(DLGP_ZONA);
        datosUserItem_t *u = itm_Datos(z);
        ASSERT_NE(u, nullptr);
        rect_metros_t v, a;
        rect_pixels_t px;
        double asp, esc;
        e0_GetEstado(&v, &px, &a, &asp, &esc);
        rect16_t r = z->ritem;
        if (u->conBotones) r.top = (int16_t)(r.top + d_FONTY() + 9);
        e0_VentanaPixels(r.left, r.bottom, r.right, r.top, u->colorFondo);
        e0_VentanaMetros(u->xmin, u->ymin, u->xmax, u->ymax, u->conMargen);
        e0_PuntoAPixels(&x, &y);
        e0_SetEstado(&v, &px, &a, &asp, &esc);
        evento_t e{};
        const long ix = std::lround(x), iy = std::lround(d_YSIZE() - y);
        e.posicion = uint32_t(uint16_t(ix)) | (uint32_t(uint16_t(iy)) << 16);
        e.boton = BYTE(boton == 0 ? '0' : boton);
        e.tipo = _EVT_MOUSE;
        itm_FuncItem(dialogo(), z, &e);
    }
    // A move onto the centre of the texts of bar object ba, then a click there.
    static void clic_textos(barra_dib_t *ba)
    {
        ASSERT_NE(ba, nullptr);
        double x, y;
        rec_GetCentro(ba_GetLimites(ba, 1), &x, &y);
        raton(x, y, 0);
        raton(x, y, '1');
    }
    static void clic_barra(const struct barra *b) { clic_textos(objeto(b)); }
    // A move onto the middle of the long segment of frame bar b's schedule
    // copy, then a click there.
    static void clic_segmento(const struct barra *b)
    {
        barra_dib_t *ba = objeto(b);
        ASSERT_NE(ba, nullptr);
        const array_t *pl = ba_GetPoligonal(ba, CIERTO);
        const uint16_t s = ba_GetIndSegLong(ba);
        ASSERT_LT(s + 1u, arr_GetNumElementos(pl));
        double x1, y1, x2, y2;
        arr_GetPunto2D(pl, s, &x1, &y1);
        arr_GetPunto2D(pl, s + 1u, &x2, &y2);
        const double x = (x1 + x2) / 2, y = (y1 + y2) / 2 + ba->despl_vertical;
        raton(x, y, 0);
        raton(x, y, '1');
    }
    // The straight extent of frame bar b along the frame and its hooks (m).
    static void extension(const struct barra *b, double *xorg, double *xext, double *po, double *pe)
    {
        vig_x_barra(registro()->vig_port, b, xorg, xext);
        double l = 0;
        vig_longitudes_barra(b, &l, po, pe);
    }
    // The option of the bars' object and an action, as its buttons choose it.
    static void opcion(int16_t accion) { dlgp_cambia_opcion(dialogo(), registro(), obj_BARRAS, accion); }
    static int16_t opcion_activa()
    {
        datosUserItem_t *u = itm_Datos(item(DLGP_ZONA));
        return u != nullptr && u->receptorActivo != nullptr ? u->receptorActivo->identificador : -1;
    }
    static std::string indicacion() { return dlg_GetTextoItem(item(DLGP_MENSAJE)); }
    static std::string catalogo(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }
};
