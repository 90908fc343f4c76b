// The drivers' message: the error beep in every case, the box (task-modal,
// error icon, default caption, text and name) only outside a test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "drumel.h"
#include "plat_caja.h"

TEST(DrumelMensaje, PitaSiempreYMuestraLaCajaSoloFueraDePrueba)
{
    struct {
        bool prueba;
        const char *texto, *nombre, *esperado;
    } casos[] = {
        {false, DRUMEL_NO_PUEDO, "dorvale", "ERROR: No puedo ejecutar dorvale"},
        {false, DRUMEL_ERROR_EJECUTANDO, "kondra", "ERROR ejecutando kondra"},
        {true, DRUMEL_NO_PUEDO, "dorvale", nullptr},
        {true, DRUMEL_ERROR_EJECUTANDO, "takra", nullptr},
    };
    for (const auto &c : casos) {
        if (c.prueba)
            setenv("VELKTEST", "", 1);   // set to anything, even empty
        else
            unsetenv("VELKTEST");
        plat_caja_reinicia();
        muestra_error(c.texto, c.nombre);
        EXPECT_EQ(plat_num_pitidos(), 1) << c.nombre;
        EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_ERROR);
        if (c.esperado == nullptr) {
            EXPECT_EQ(plat_caja_num_mostradas(), 0) << c.nombre;
            continue;
        }
        ASSERT_EQ(plat_caja_num_mostradas(), 1) << c.nombre;
        const plat_caja_registro_t *r = plat_caja_mostrada(0);
        EXPECT_STREQ(r->texto, c.esperado);
        EXPECT_EQ(r->botones, PLAT_MB_OK);
        EXPECT_EQ(r->icono, PLAT_MB_ERROR);
    }
    unsetenv("VELKTEST");
}
