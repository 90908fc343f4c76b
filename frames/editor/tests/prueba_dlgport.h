// prueba_dlgport.h - the fixture of the frame editor's tests: the suite's
// materials on the test drive, a job whose frame file holds the small frames
// of prueba_porticos_obra.h (groups 0 to 2 with 0, 2 and 1 frames) and a
// detailing options record, a laid-out main window, the boxes answered by
// key (Return, the first button, when none is queued) and the dialog
// scripted step by step.
#pragma once

#include "prueba_fuentes_planos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_cajas_boton.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "../../../floorprog/tests/cajas_dialogo.h"
#include "datmater.h"
#include "dlgport.h"
#include "entcable.h"
#include "genusfon.h"
#include "estribo.h"
#include "itmpant.h"
#include "obra.h"
#include "portico.h"
#include "rcpopc.h"
#include "velknomb.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_porticos_obra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigopc.h"

inline const char *const OBRA_EDITOR = "\\OBRAS\\EDITOR\\EDITOR.Q8E";

// The callbacks the floor model gives the editor, recorded.
struct llamadas_editor_t {
    int flechas = 0, pretensados = 0;
    std::vector<double> v1, v2, v3;
};
inline llamadas_editor_t llamadas_editor;
inline void prueba_graba_flecha(const struct obra_t *, uint16_t, uint16_t, uint16_t n, const double *a, const double *b,
                                const double *c)
{
    llamadas_editor.flechas++;
    llamadas_editor.v1.assign(a, a + n);
    llamadas_editor.v2.assign(b, b + n);
    llamadas_editor.v3.assign(c, c + n);
}
inline void prueba_graba_pretensado(const struct obra_t *, uint16_t, uint16_t, uint16_t, int16_t, int16_t)
{
    llamadas_editor.pretensados++;
}

class PruebaEditor : public PruebaCajas {
protected:
    pantalla_planta_t pantalla_;
    obra_t obra_{};
    opc_portico_t opc_{};
    internacional_t internacional_{};
    bool con_planos_ = false;

    void SetUp() override
    {
        PruebaCajas::SetUp();
        unidad.copia_config(VELK_UNIDAD_CONSTRUIDA);
        std::error_code ec;
        conf_lee_internacional(NULL);
        internacional_ = Internacional;
        Internacional.idioma = 1;
        dmater_libera();
        dmater_lee_datmater(1, 1);
        std::filesystem::create_directories(unidad.en("OBRAS/EDITOR"), ec);
        obra_.nombre = cad_duplica(OBRA_EDITOR);
        ASSERT_TRUE(prueba_porticos_obra(OBRA_EDITOR, {0, 2, 1}, 3));
        ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EDITOR));
        // As the beam design leaves them: spans calculated with their
        // deflections, stirrups at 0.20, no lattice pieces.
        for (auto [g, j] : {std::pair<uint16_t, uint16_t>{1, 1}, {1, 2}, {2, 1}}) {
            struct portico *p = vig_lee_portico(g, j);
            ASSERT_NE(p, nullptr);
            for (uint16_t i = 0; i < p->numVigas; i++) {
                p->tramo[i].calculado = CIERTO;
                p->tramo[i].flecha = 0.01 * (i + 1);
                p->tramo[i].flechaSCU = 0.004 * (i + 1);
                p->tramo[i].longitudes[0] = 3.7;
            }
            for (uint32_t k = 0; p->estribos != nullptr && k < arr_GetNumElementos(p->estribos); k++) {
                struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, k);
                e->desplEstribosIguales.dl = 0.20;
                e->num_cercos = e->cant_cercos = 1;
            }
            // no lattice girder span: no lattice pieces
            if (p->celosias != nullptr) arr_DestruirPunteros(p->celosias, vig_libera_celosia);
            p->celosias = nullptr;
            ASSERT_TRUE(vig_graba_portico(p, g, j));
            vig_libera_portico(p);
        }
        struct opciones o = prueba_opciones_armado();
        ASSERT_TRUE(vig_graba_opciones(&o));
        ASSERT_TRUE(vig_guarda_fichero_porticos());
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(cajas_boton_responde, nullptr);
        cajas_botones.clear();
        itm_RegistraReceptores(entc_receptores());   // as the environment shell does
        llamadas_editor = {};
    }
    void TearDown() override
    {
        if (con_planos_) gen_Termina();   // the glyph files are on this test's drive
        itm_RegistraReceptores(nullptr);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        if (vig_hay_fichero_porticos_abierto()) vig_cierra_fichero_porticos();
        cad_libera(obra_.nombre);
        dmater_libera();
        Internacional = internacional_;
        PruebaCajas::TearDown();
    }

    // Runs the editor on frame portico of grupo with the steps scripted.
    void edita(uint16_t grupo, uint16_t portico, const std::vector<std::function<void()>> &pasos,
               array_t *porticos_grupo = nullptr)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        port_dialogo_portico(&obra_, grupo, portico, porticos_grupo, &opc_, prueba_graba_flecha, nullptr,
                             prueba_graba_pretensado);
        guion.quita();
    }

    // The plot fonts the texts of the schedules are measured with.
    void copia_planos()
    {
        con_planos_ = true;
        prueba_copia_fuentes_planos(unidad);
    }
    // A job with its installed tables and beam series under the fixture's
    // job name (the elevation draws with its series); suelta_obra frees it.
    static void obra_con_series(obra_t *obra)
    {
        obra_crea(obra, CIERTO, CIERTO);
        if (obra->nombre != nullptr) cad_libera(obra->nombre);
        obra->nombre = cad_duplica(OBRA_EDITOR);
    }
    static void suelta_obra(obra_t *obra)
    {
        cad_libera(obra->nombre);   // a job of the test, never named on the drive
        obra->nombre = nullptr;
        obra_libera(obra);
    }

public:
    // The running editor and its record.
    static qdlog dialogo() { return dlg_GetDlogPtr(); }
    static dlg_portico_t *registro() { return dlgp_de_dialogo(dlg_GetDlogPtr()); }
    static qitem item(int16_t id) { return dlg_GetItem(dlg_GetDlogPtr(), id); }
    static void pulsa(int16_t id) { GuionPrueba::clic_item(item(id)); }
    // The boxes shown whose text holds catalogue text n (up to its first format).
    static int cajas_con(uint16_t n)
    {
        std::string t = msg_texto(DLGP_CATALOGO, n);
        t = t.substr(0, t.find('%'));
        int k = 0;
        for (const std::string &c : cajas_mostradas)
            if (!t.empty() && c.find(t) != std::string::npos) k++;
        return k;
    }
    // The count of equal bars of the first bar of frame portico of grupo
    // as the frame file holds it.
    static int barras_guardadas(uint16_t grupo, uint16_t portico)
    {
        struct portico *p = vig_lee_portico(grupo, portico);
        if (p == nullptr || p->barras == nullptr || arr_GetNumElementos(p->barras) == 0) {
            if (p != nullptr) vig_libera_portico(p);
            return -1;
        }
        const int n = ((const struct barra *)arr_GetPuntero(p->barras, 0))->numBarrasIguales;
        vig_libera_portico(p);
        return n;
    }
};
