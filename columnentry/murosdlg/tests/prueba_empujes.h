// prueba_empujes.h - what the earth-pressure dialogs' tests share: the
// dialog engine's fixture with the suite's drive, two load cases, and a
// script of steps run one an event of the dialog watched.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "genusfon.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "asigcce.h"
#include "convers.h"
#include "dgedsit.h"
#include "dialogos.h"
#include "empujter.h"
#include "escalas.h"
#include "velkconf.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_pixel_dialogo.h"

// The script: one step an event of the watched dialog; past 20,000 events
// the dialog is cancelled, so that a script that never ends fails.  A step
// that leaves more to do presses Shift, which gives the next event.
struct GuionEmpujes {
    std::vector<std::function<void(qdlog)>> pasos;
    int eventos = 0;
    bool en_paso = false;
    int16_t corre(qdlog d)
    {
        if (en_paso) return 1;
        if (++eventos > 20000) dlg_TerminaDlog(0);
        if (!pasos.empty()) {
            auto p = pasos.front();
            pasos.erase(pasos.begin());
            en_paso = true;
            p(d);
            en_paso = false;
            // an event for the next step: the pointer moved a little
            if (!pasos.empty()) plat_entrada_tecla(PLAT_VK_SHIFT);
        }
        return 1;
    }
};

inline GuionEmpujes &guion_empujes()
{
    static GuionEmpujes g;
    return g;
}
inline int16_t observador_empujes(qdlog d, qevt) { return guion_empujes().corre(d); }

// The suite's drive with the plot fonts (the level marks measure their
// texts), the headless main window with the screen channel and scales of
// the plan environment, the user's colours, metric units.
class PruebaEmpujes : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};

    void SetUp() override
    {
        prueba_instala_fuentes(unidad.actual());
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_abre(&pantalla);
        Internacional.idioma = 1;
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        guion_empujes() = GuionEmpujes{};
        cce = asigcce_crea(2);
        cce->tipoCCE[0] = 0;
        cce->tipoCCE[1] = 1;
        entorno.asigCCE = cce;
        dgedsit_pon_observador(observador_empujes);
    }
    void TearDown() override
    {
        dgedsit_pon_observador(nullptr);
        asigcce_libera(cce);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        gen_Termina();
        msg_selecciona_catalogo(nullptr, -1);
    }
    std::vector<std::function<void(qdlog)>> &pasos() { return guion_empujes().pasos; }
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, t);
        it->func(d, it, NULL);
    }
    static void marca(qdlog d, int16_t id)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_MarcaItem(it, dlg_ItemMarcado(it) ? FALSO : CIERTO);
        it->func(d, it, NULL);
    }
    static bool oculto(qdlog d, int16_t id) { return (dlg_GetItem(d, id)->flags & ITEM_OCULTO) != 0; }
    static std::string catalogo(uint16_t n)
    {
        const char *t = msg_texto(DGEDSIT_RECURSOS, n);
        return t != nullptr ? t : "";
    }
    asigCCE_t *cce = nullptr;
    dgedsit_entorno_t entorno{};
    int32_t sistema_ = 1;
};
