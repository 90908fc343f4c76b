// prueba_zonas.h - the fixture of the tests of the frame editor's stirrup,
// solid-zone, lattice, prestressed and information options: the dialogs'
// fixture (prueba_editor.h: scripted steps, a job whose beam series give
// steel 0 to every kind), a frame of three spans of 4 m (0.30 x 0.60, node
// axes at 0, 4, 8 and 12, columns 0.30 wide on every node) drawn as the
// editor draws it, and a frame dialog record over both.  The option
// callbacks reach the dialog record through the selection commons' table,
// as in the editor.  Every step runs as a test run (VELKTEST): a broken
// precondition ends the test's program instead of passing unseen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dibport.h"
#include "dlgport.h"
#include "estribo.h"
#include "opcomun.h"
#include "portico.h"
#include "prueba_editor.h"
#include "prueba_fuentes_planos.h"
#include "prueba_portico.h"
#include "punto.h"
#include "rectng.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "vigopc.h"
#include "vplpanta.h"

class PruebaZonas : public PruebaEditor {
protected:
    struct portico *p = nullptr;
    struct opciones oc = {};
    opc_portico_t opc = {};
    dib_portico_t *dib = nullptr;
    dlg_portico_t dlgp = {};
    vplan_salida_t *salida = nullptr;   // the screen channel the options draw on

    void SetUp() override
    {
        PruebaEditor::SetUp();
        prueba_copia_fuentes_planos(unidad);
        oc.DiamMaxVib = 0.05;
        oc.sepHorMin = oc.sepVerMin = 0.02;
        oc.recLat = oc.recSup = oc.recInf = 0.03;
        oc.recLat_cim = oc.recSup_cim = oc.recInf_cim = 0.05;
        oc.LongMaxBarras = 12;
        obra->normaHorm = 1;
        dlgp_opciones_editor(&opc);
        p = prueba_portico_crea(3, 4.0, 3.0, "P");
        for (uint16_t v = 0; v <= 3; v++) prueba_portico_pilar(p, v, 0, 0.30, "P");
        opcom_arbol_t a = {};
        a.portico = dlgp_portico;
        a.estribos = dibp_estribos;
        opcom_registra_arbol(&a);
        salida = vplpanta_abre(1);
    }
    void TearDown() override
    {
        opcom_registra_arbol(nullptr);
        if (salida != nullptr) vplan_cierra_salida(salida);
        if (dib != nullptr) dibp_libera(dib);
        if (p != nullptr) vig_libera_portico(p);
        port_libera_opciones(&opc);
        PruebaEditor::TearDown();
    }

    // A stirrup set of span viga over [a, b] at spacing sep, one hoop, counted by the frame's rule.
    struct estribo *estribo(uint16_t viga, double a, double b, double sep = 0.15)
    {
        prueba_portico_estribo(p, viga, a, b);
        auto *s = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
        s->desplEstribosIguales.dl = sep;
        s->num_cercos = s->cant_cercos = 1;
        s->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(s, a, b);
        return s;
    }
    // The elevation and the dialog record over the frame as it is now.
    void dibuja()
    {
        if (dib != nullptr) dibp_libera(dib);
        dib = dibp_crea(obra, p, &opc, 1, 1, nullptr);
        ASSERT_NE(dib, nullptr);
        dlgp = {};
        dlgp.obra = obra;
        dlgp.vig_port = p;
        dlgp.opc_calc = &oc;
        dlgp.opciones_dibujo = &opc;
        dlgp.portico = dib;
        dlgp.accion = acc_VACIA;
    }
    estribos_t *estribos() const { return dibp_estribos(dib); }
    uint32_t num_zonas() const { return est_GetNumEstribos(estribos()); }
    // Zone i of the stirrups object in its order along the frame.
    barraest_t *zona(uint32_t i) const { return est_GetEstribo(estribos(), i); }
    // The centre of zone i's label.
    punto_t *en_rotulo(uint32_t i) const
    {
        double x = 0, y = 0;
        rec_GetCentro(be_GetLimites(zona(i), BE_LIMITES_TEXTOS), &x, &y);
        return p_crea(x, y);
    }
public:
    // The sets of the frame by start: (span, dl_org, dl_ext, spacing, count).
    struct set_t {
        uint16_t viga;
        double a, b, sep;
        uint16_t n;
        bool operator==(const set_t &o) const
        {
            return viga == o.viga && std::fabs(a - o.a) < 1e-6 && std::fabs(b - o.b) < 1e-6 &&
                   std::fabs(sep - o.sep) < 1e-6 && n == o.n;
        }
    };
protected:
    std::vector<set_t> sets() const
    {
        std::vector<set_t> r;
        for (uint32_t k = 0; p->estribos != nullptr && k < arr_GetNumElementos(p->estribos); k++) {
            auto *s = (const struct estribo *)arr_GetPuntero(p->estribos, k);
            r.push_back({s->viga, s->dl_org, s->dl_ext, s->desplEstribosIguales.dl, s->numEstribosIguales});
        }
        std::sort(r.begin(), r.end(), [](const set_t &x, const set_t &y) {
            return x.viga != y.viga ? x.viga < y.viga : x.a < y.a;
        });
        return r;
    }
    // Runs f as a test run; answers the one-button boxes it showed.
    std::string corre(const std::function<void()> &f) { return mensajes(f); }
    // Accepts the edit field of a dimension (item 0), typing t unless null;
    // the value it offered goes to *ofrecido.
    void teclea_cota(const char *t, std::string *ofrecido = nullptr, bool aceptar = true)
    {
        pasos().push_back([=](qdlog d) {
            if (ofrecido != nullptr) *ofrecido = texto(d, 0);
            if (t != nullptr) dlg_SetTextoItem(d, it(d, 0), t);
            dlg_TerminaDlog(aceptar ? 1 : 0);
        });
    }
};

inline std::ostream &operator<<(std::ostream &o, const PruebaZonas::set_t &s)
{
    return o << "{" << s.viga << ", " << s.a << ", " << s.b << ", " << s.sep << ", " << s.n << "}";
}
