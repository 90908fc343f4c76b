// plat_ventana_prueba.h - a fixture for the window system's tests.
//
// Every test starts and ends with a fresh window system in virtual time.
// The class "Prueba" (double clicks on) and "PruebaSimple" (off) record
// every message their windows get, in order, and pass it to the default
// procedure unless the test's reaction says it handled it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "plat_dialogo.h"
#include "plat_ventana.h"
#include "prueba_unidad.h"

struct MensajeVisto {
    plat_hwnd_t hwnd;
    uint32_t mensaje;
    plat_wparam_t wparam;
    plat_lparam_t lparam;
};

inline std::vector<MensajeVisto> &g_vistos()
{
    static std::vector<MensajeVisto> v;
    return v;
}

// The test's reaction: set *hecho to answer with the value returned.
using Reaccion = std::function<plat_lresult_t(plat_hwnd_t, uint32_t, plat_wparam_t, plat_lparam_t, bool *hecho)>;

inline Reaccion &g_reaccion()
{
    static Reaccion r;
    return r;
}

inline bool &g_como_dialogo()
{
    static bool d = false;
    return d;
}

inline plat_lresult_t proc_prueba(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    g_vistos().push_back(MensajeVisto{h, m, wp, lp});
    if (g_reaccion()) {
        bool hecho = false;
        plat_lresult_t r = g_reaccion()(h, m, wp, lp, &hecho);
        if (hecho) return r;
    }
    return g_como_dialogo() ? plat_proc_dialogo_defecto(h, m, wp, lp) : plat_proc_defecto(h, m, wp, lp);
}

class VentanaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_ventana_reinicia();
        g_vistos().clear();
        g_reaccion() = nullptr;
        g_como_dialogo() = false;
        plat_clase_t c{};
        c.nombre = "Prueba";
        c.estilo = PLAT_CS_DBLCLKS;
        c.proc = proc_prueba;
        ASSERT_TRUE(plat_clase_registra(&c));
        c.nombre = "PruebaSimple";
        c.estilo = 0;
        ASSERT_TRUE(plat_clase_registra(&c));
    }
    void TearDown() override
    {
        g_reaccion() = nullptr;   // it may hold the test's locals
        plat_ventana_reinicia();
        g_vistos().clear();
    }

    // A visible top-level popup without frame at (x, y).
    static plat_hwnd_t superior(int32_t x, int32_t y, int32_t ancho, int32_t alto, const char *clase = "Prueba",
                                uint32_t estilo = PLAT_WS_POPUP | PLAT_WS_VISIBLE, plat_hwnd_t propietario = nullptr)
    {
        return plat_ventana_crea(0, clase, "sup", estilo, x, y, ancho, alto, propietario, 0, nullptr);
    }
    static plat_hwnd_t hija(plat_hwnd_t padre, int32_t id, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                            const char *clase = "Prueba", uint32_t estilo = 0, const char *texto = "")
    {
        return plat_ventana_crea(0, clase, texto, PLAT_WS_CHILD | PLAT_WS_VISIBLE | estilo, x, y, ancho, alto,
                                 padre, id, nullptr);
    }

    // Reads and dispatches whatever is there without waiting; the number read.
    static int bombea()
    {
        int n = 0;
        plat_msg_t m;
        while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
            n++;
        }
        return n;
    }

    // The messages seen with a number among `que`, in order.
    static std::vector<MensajeVisto> vistos(std::initializer_list<uint32_t> que)
    {
        std::vector<MensajeVisto> r;
        for (const MensajeVisto &v : g_vistos())
            for (uint32_t q : que)
                if (v.mensaje == q) r.push_back(v);
        return r;
    }

    UnidadPrueba unidad_;
};
