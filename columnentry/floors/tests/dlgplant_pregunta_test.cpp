// Tests of the question of how inserted floors are grouped: only the modes
// offered are shown, in order, the first marked, and the line chosen is
// mapped back to its mode; a cancel leaves the mode alone.
#include "dlgplant.h"

#include <gtest/gtest.h>

#include "prueba_pantalla_planta.h"

#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "obra.h"
#include "obranom.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "zonas.h"

namespace {

// Drives the modal grouping and join questions from inside their own event loop, since the calling
// test is blocked until the dialog closes. The observer set by the fixture counts events in
// s_eventos: the first runs s_paso, which reads the options and may click one, and the 200th
// confirms or cancels as s_aceptar says. Each question therefore needs s_eventos back at 0 and
// s_paso and s_aceptar set before it opens. The results come back through the variables that
// s_paso captures by reference.
std::function<void(qdlog)> s_paso;
bool s_aceptar = true;
int s_eventos = 0;
int16_t observador(qdlog d, qevt)
{
    // Counted before the step runs, so events raised by the step itself see 2 or more and cannot
    // start it again.
    ++s_eventos;
    if (s_eventos == 1 && s_paso) s_paso(d);
    // The distance from event 1 leaves the loop time to handle the step's click before the answer
    // goes in.
    if (s_eventos == 200) {
        if (s_aceptar) plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
        else plat_entrada_tecla(PLAT_VK_ESCAPE);
    }
    // Backstop: a dialog that neither answer closes is ended here rather than hanging the run.
    if (s_eventos > 20000) dlg_TerminaDlog(99);
    return 1;
}

class PreguntaModo : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_prueba_ventana(1);
        res_InicRecursos("/usr/VELK/Q8W/ENTPIL2", 1);
        di_PonObservador(observador, nullptr);
    }
    void TearDown() override
    {
        // The observer goes first, so no event raised while the modules are reset reaches it.
        di_PonObservador(nullptr, nullptr);
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        zon_Reinicia();
        PruebaObra::TearDown();
    }
    // Runs the question; the texts of its options, the one marked at the
    // start, and a click on option `elige` (-1: none).
    BOOL pregunta(const BOOL ofrecidos[4], int elige, bool aceptar, int *modo, std::vector<std::string> *textos,
                  int *marcada)
    {
        s_eventos = 0;
        s_aceptar = aceptar;
        // Captures this call's locals by reference, so it is valid only until the question
        // returns; the next question replaces it.
        s_paso = [&](qdlog d) {
            *marcada = dlg_RadioMarcado(d, 0) - 2;   // ids: icon 0, text 1, options from 2
            // Stops at the first missing item. With fewer than four options, later controls of the
            // dialog may be read too, so textos can be longer than the options offered.
            for (int16_t i = 2; i < 6 && dlg_GetItem(d, i) != NULL; i++) {
                const char *t = dlg_GetTextoItem(dlg_GetItem(d, i));
                textos->push_back(t != NULL ? t : "");
            }
            if (elige >= 0) {
                plat_rect_t r;
                // elige counts the lines shown, not the modes: 2 is item 4, the third line,
                // whatever mode it stands for.
                plat_ventana_rect(dlg_GetItem(d, (int16_t)(2 + elige))->hWControl, &r);
                plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
            }
        };
        return dlgplant_pregunta_modo_insercion(ofrecidos[0], ofrecidos[1], ofrecidos[2], ofrecidos[3], modo);
    }
};

TEST_F(PreguntaModo, SoloLosModosOfrecidosYElElegidoVuelveComoSuModo)
{
    const struct {
        BOOL ofrecidos[4];
        int elige;
        bool aceptar;
        BOOL aceptado;
        int modo;
        std::vector<std::string> textos;
    } casos[] = {
        {{CIERTO, CIERTO, CIERTO, CIERTO}, 3, true, CIERTO, INSPL_AGRUP_ABAJO,
         {"Cada planta en un grupo nuevo", "Todas las plantas en un grupo nuevo", "En el grupo de arriba",
          "En el grupo de abajo"}},
        {{CIERTO, CIERTO, FALSO, CIERTO}, 2, true, CIERTO, INSPL_AGRUP_ABAJO,
         {"Cada planta en un grupo nuevo", "Todas las plantas en un grupo nuevo", "En el grupo de abajo"}},
        {{CIERTO, CIERTO, FALSO, FALSO}, -1, true, CIERTO, INSPL_SUELTAS,
         {"Cada planta en un grupo nuevo", "Todas las plantas en un grupo nuevo"}},
        {{CIERTO, CIERTO, FALSO, FALSO}, 1, false, FALSO, 99,
         {"Cada planta en un grupo nuevo", "Todas las plantas en un grupo nuevo"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.elige);
        // Start values that are no valid answer, so an untouched result shows.
        int modo = 99, marcada = -9;
        std::vector<std::string> textos;
        EXPECT_EQ(pregunta(c.ofrecidos, c.elige, c.aceptar, &modo, &textos, &marcada), c.aceptado);
        EXPECT_EQ(modo, c.modo);
        EXPECT_EQ(marcada, 0);   // the first offered starts marked
        ASSERT_GE(textos.size(), c.textos.size());
        // The extra text is whatever control follows the options; every option's text contains
        // "grupo", so finding it there would mean one too many.
        if (textos.size() > c.textos.size()) {   // nothing of a mode not offered
            EXPECT_EQ(textos[c.textos.size()].find("grupo"), std::string::npos);
        }
        for (size_t i = 0; i < c.textos.size(); i++) EXPECT_NE(textos[i].find(c.textos[i]), std::string::npos) << textos[i];
    }
}

// The join's question: the upper group's name first; a click on a name
// answers 1 for the upper group and 2 for the lower, a cancel 0.
TEST_F(PreguntaModo, ElGrupoConservadoEnLaUnion)
{
    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    prueba_grupo_de_plantas(&o, 1);
    prueba_grupo_de_plantas(&o, 2);
    prueba_grupo_de_plantas(&o, 1);
    // Group 2 holds floors 2 and 3 and takes a group name; group 3 has a single floor, so its name
    // is set through the call that serves group or floor.
    obra_pon_nombre_grupo(&o, 2, "Viviendas");
    obra_pon_nombre_grupo_o_planta(&o, 3, "Atico");
    for (auto [elige, esperado] : {std::pair<int, int16_t>{0, 1}, {1, 2}, {-1, 0}}) {
        SCOPED_TRACE(elige);
        std::vector<std::string> textos;
        s_eventos = 0;
        // Escape at event 200 would answer 0, so the expected 1 and 2 also prove that a click on a
        // name closes the question by itself, unlike the grouping question, which waits for OK.
        s_aceptar = false;   // nothing clicked: cancelled
        s_paso = [&](qdlog d) {
            for (int16_t i = 2; i < 4 && dlg_GetItem(d, i) != NULL; i++) {
                const char *t = dlg_GetTextoItem(dlg_GetItem(d, i));
                textos.push_back(t != NULL ? t : "");
            }
            if (elige >= 0) {
                plat_rect_t r;
                plat_ventana_rect(dlg_GetItem(d, (int16_t)(2 + elige))->hWControl, &r);
                plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
            }
        };
        // The 2 is the lower group of the pair: group 3, "Atico", is the upper one and is listed
        // first.
        EXPECT_EQ(dlgplant_pregunta_grupo_conservado(&o, 2), esperado);
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_NE(textos[0].find("Atico"), std::string::npos) << textos[0];
        EXPECT_NE(textos[1].find("Viviendas"), std::string::npos) << textos[1];
    }
    obra_libera(&o);
}

}  // namespace
