// sesion_ejemplo.h - what the TRABEX session tests on the example job
// share: the program run on the job's repeated group under a recorded
// session with the switches a test asks for (the rows kept for tests, the
// end-of-run picture of the window), the job read back from the drive with
// the program's own reader, and that picture read as the plan it shows.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dgdatgen.h"
#include "fobra.h"
#include "obcmb.h"
#include "obra.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"

// The example job's file, as the suite names it.
inline const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// f(job) on the example job as the drive holds it, read as the program
// reads it (with or without the duct records); false, f not called, when
// it cannot be read.  The job is freed after.
template <typename F> bool con_obra_ejemplo(F &&f, BOOL con_conductos = FALSO)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, con_conductos);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    const bool leida = obra_lee(&vdefObra, NULL) != FALSO;
    if (leida) f(vdefObra);
    obra_libera(&vdefObra);
    return leida;
}

// The example job's wind taken away, and its floors' band widths, as a new
// job has them (its hypotheses rebuilt to match), for the sessions that
// pick a wind code from none; false when the job cannot be read.
inline bool quita_viento_obra_ejemplo()
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    const bool leida = obra_lee(&vdefObra, NULL) != FALSO;
    if (leida) {
        vdefObra.viento.viento = VNT_NINGUNO;
        for (uint16_t p = 0; p < vdefObra.numPlantas; p++)
            vdefObra.planta[p].anchoVientoX = vdefObra.planta[p].anchoVientoY = -1.0;
        obcmb_rehace_hipotesis(&vdefObra);
        obra_graba(&vdefObra);
    }
    obra_libera(&vdefObra);
    return leida;
}

// The switches of a session test's run.
enum : unsigned {
    SESION_MENUS_DE_PRUEBA = 1,   // MENUPRUEBA: the rows the menus show only to tests
    SESION_CAPTURA = 2,           // the window's last picture and its zones, kept with the run
    SESION_CON_LIMITE = 4,        // the program run under timeout (120 s), so a stuck run ends
};

class SesionEjemplo : public UnidadEjemplo {
protected:
    // The session g replayed on the example job's group 2 (headless or on
    // X11), the test-run log and message list emptied first and kept with
    // the run, the picture's files too with SESION_CAPTURA.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless", unsigned opciones = 0)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        if (opciones & SESION_MENUS_DE_PRUEBA) entorno.pon("MENUPRUEBA", "1");
        std::vector<std::string> ficheros = {ERRORES, MENSAJES};
        if (opciones & SESION_CAPTURA) {
            entorno.pon(CONF_CAPTURA, "1");
            ficheros.push_back(CONF_CAPTURA_ZONAS);
            ficheros.push_back(CONF_CAPTURA_PNG);
        }
        if (opciones & SESION_CON_LIMITE)
            return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                           ficheros, ventanas);
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, ficheros, ventanas);
    }
    // The column-entry mode entered and its general data's steel types
    // (dialog 4114) opened, where the design criteria's pages are.
    static void abre_tipos_de_acero(GuionSesion &g)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(3, 726).clic_item(DGDATGEN_DIALOGO, 44);
    }
    // Dialog 4114 and the general data accepted, the mode left and the
    // program closed: the run's result (its exit code and the absence of
    // "not available" boxes are the caller's to check).
    ResultadoSesion cierra_tipos_de_acero_y_corre(GuionSesion &g, const char *ventanas)
    {
        g.clic_aceptar(4114).clic_aceptar(DGDATGEN_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return corre(g, ventanas);
    }
};

// A click in the column schedule dialog's plan view (item 1) at (x, y) of
// a window recorded 100 x 100 pixels, which the replay scales to the view's
// window.
inline void clic_en_vista(GuionSesion &g, int x, int y)
{
    const uint32_t punto = (static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x);
    for (auto [m, w] : {std::pair{0x201u, 1u}, {0x202u, 0u}})
        g.registro("t\t4199\t1\t1001\t" + std::to_string(m) + "\t" + std::to_string(w) + "\t" + std::to_string(punto) +
                   "\t100\t100\t");
}

// The end-of-run picture of a run with SESION_CAPTURA and its zones: the
// pixels around a model point of the plan, whether the plan is inked there
// (the background taken between the columns, at (2.75, 2.5)), and the
// colours of the prompt line.
class CapturaPlano {
public:
    explicit CapturaPlano(ResultadoSesion &r)
    {
        if (!r.ficheros.count(CONF_CAPTURA_PNG) || !r.ficheros.count(CONF_CAPTURA_ZONAS)) return;
        lee(r.ficheros[CONF_CAPTURA_ZONAS], CONF_CAPTURA_PNG);
    }
    // Another picture of the same forms: its zones' text and its file.
    CapturaPlano(const std::string &zonas, const char *png) { lee(zonas, png); }
    ~CapturaPlano()
    {
        if (img_ != nullptr) plat_imagen_libera(img_);
    }
    CapturaPlano(const CapturaPlano &) = delete;
    CapturaPlano &operator=(const CapturaPlano &) = delete;

private:
    void lee(const std::string &zonas, const char *png)
    {
        std::istringstream z(zonas);
        std::string nombre;
        int mx, my, mw, mh, px, py, pw, ph;
        if (!(z >> nombre >> mx >> my >> mw >> mh >> nombre >> lx_ >> ly_ >> lw_ >> lh_)) return;
        if (!(z >> nombre >> px >> py >> pw >> ph >> x0_ >> y0_ >> ppm_ >> nombre >> cx_ >> cy_ >> ancho_ >> alto_)) return;
        img_ = plat_png_lee(png);
        if (img_ != nullptr && dentro(2.75, 2.5)) {
            const auto f = pixel(2.75, 2.5);
            fondo_ = img_->pixeles[f.second * img_->ancho + f.first];
        }
    }

public:
    bool leida() const { return img_ != nullptr; }
    double pixeles_metro() const { return ppm_; }
    bool dentro(double x, double y) const { return en(pixel(x, y)); }
    // The pixels of the square reaching radio metres (at least 2 pixels)
    // on each side of (x, y); 0 for those outside the picture.
    std::vector<uint32_t> zona(double x, double y, double radio = 0.2) const
    {
        std::vector<uint32_t> v;
        const auto p = pixel(x, y);
        const int r = std::max(2, (int)std::lround(radio * ppm_));
        for (int j = p.second - r; j <= p.second + r; j++)
            for (int i = p.first - r; i <= p.first + r; i++) v.push_back(en({i, j}) ? img_->pixeles[j * img_->ancho + i] : 0);
        return v;
    }
    // Some pixel of that square within the picture is not the background.
    bool tinta(double x, double y, double radio = 0.2) const
    {
        const auto p = pixel(x, y);
        const int r = std::max(2, (int)std::lround(radio * ppm_));
        for (int j = p.second - r; j <= p.second + r; j++)
            for (int i = p.first - r; i <= p.first + r; i++)
                if (en({i, j}) && img_->pixeles[j * img_->ancho + i] != fondo_) return true;
        return false;
    }
    size_t colores_linea() const
    {
        std::set<uint32_t> c;
        for (int j = ly_; j < ly_ + lh_ && j < img_->alto; j++)
            for (int i = lx_; i < lx_ + lw_ && i < img_->ancho; i++) c.insert(img_->pixeles[j * img_->ancho + i]);
        return c.size();
    }

private:
    std::pair<int, int> pixel(double x, double y) const
    {
        return {cx_ + (int)std::lround(x0_ + x * ppm_), cy_ + alto_ - 1 - (int)std::lround(y0_ + y * ppm_)};
    }
    bool en(std::pair<int, int> p) const
    {
        return img_ != nullptr && p.first >= 0 && p.second >= 0 && p.first < img_->ancho && p.second < img_->alto;
    }
    plat_imagen_t *img_ = nullptr;
    int lx_ = 0, ly_ = 0, lw_ = 0, lh_ = 0, cx_ = 0, cy_ = 0, ancho_ = 0, alto_ = 0;
    double x0_ = 0, y0_ = 0, ppm_ = 0;
    uint32_t fondo_ = 0;
};
