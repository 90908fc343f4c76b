// prueba_editores.h - the fixture of the table dialogs' tests: a job made
// on the test drive (its installed tables, the column-entry resources and
// catalog the build made), a laid-out main window, the boxes answered by
// key (Return when none is queued) and the dialogs scripted step by step.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_cajas_boton.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "cajas_dialogo.h"
#include "dgt.h"
#include "dgtcomun.h"
#include "obra.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "tabfich.h"
#include "tabrec.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Catalog text n with its numbers put in, as a box shows it.
template <class... A>
std::string texto_con(uint16_t n, A... numeros)
{
    char b[512];
    snprintf(b, sizeof b, msg_texto(TAB_CATALOGO, n), numeros...);
    return b;
}

class PruebaEditores : public PruebaObra {
protected:
    pantalla_planta_t pantalla_;
    obra_t obra_{};

    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&obra_, CIERTO, CIERTO);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(cajas_boton_responde, nullptr);
        cajas_botones.clear();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        obra_libera(&obra_);
        PruebaObra::TearDown();
    }

    datosRes_t *datos() { return &obra_.datosRes; }
    int32_t norma() const { return obra_.normaHorm; }

    // Runs fn (which opens a dialog) with the steps scripted.
    int16_t corre(const std::vector<std::function<void()>> &pasos, const std::function<int16_t()> &fn)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        const int16_t r = fn();
        guion.quita();
        return r;
    }

    // The boxes shown with a text that contains the catalog text n (up to
    // its first format).
    int cajas_con(uint16_t n) const
    {
        std::string t = msg_texto(TAB_CATALOGO, n);
        t = t.substr(0, t.find('%'));
        int k = 0;
        for (const std::string &c : cajas_mostradas)
            if (c.find(t) != std::string::npos) k++;
        return k;
    }

    // The validation's answer against the text expected ("" when valid):
    // exactly that one box, or none.
    static void espera_rechazo(BOOL valida, const std::string &esperado, const char *nombre)
    {
        EXPECT_EQ(valida != FALSO, esperado.empty()) << nombre;
        ASSERT_EQ(cajas_mostradas.size(), esperado.empty() ? 0u : 1u) << nombre;
        if (!esperado.empty()) {
            EXPECT_NE(cajas_mostradas[0].find(esperado), std::string::npos) << nombre << ": " << cajas_mostradas[0];
        }
    }

    static std::string lee(const std::string &ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The text form of a table as the tables module writes it.
    std::string forma_texto(const tabla_armado_t *t)
    {
        const std::string ruta = unidad.en("forma.txt");
        FILE *f = fopen(ruta.c_str(), "wb");
        tabf_graba_texto(f, t, &datos()->serie[t->diametros.serie], NULL);
        fclose(f);
        return lee(ruta);
    }
    std::string ruta_drive(const char *nombre) { return unidad.en(nombre[0] == '/' ? nombre + 1 : nombre); }
};
