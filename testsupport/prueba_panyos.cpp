// prueba_panyos.cpp - the panel editing's neighbours in its tests
// (prueba_panyos.h).
#include "prueba_panyos.h"

#include <cstring>

#include "opciones.h"
#include "opp.h"
#include "pmom.h"
#include "velkspy.h"
#include "velkstr.h"

// Holds the state the panel tests share: a call log and the answers prepared for the dialog.
// Resetting clears both, so a test resets first and chooses its answers afterwards.
std::vector<std::string> prueba_pa_llamadas;
datos_panyo_actual_t prueba_pa_dialogo;
uint8_t prueba_pa_boton = 0;

void prueba_pa_reinicia(void)
{
    prueba_pa_llamadas.clear();
    memset(&prueba_pa_dialogo, 0, sizeof prueba_pa_dialogo);
    prueba_pa_dialogo.tipo_panyo = 2;
    prueba_pa_boton = 0;
}

void prueba_pa_elige(int32_t tipo, int32_t sentido, const char *forjado, uint8_t boton)
{
    prueba_pa_dialogo.tipo_panyo = tipo;
    prueba_pa_dialogo.sentido = sentido;
    // Only the pointer is kept, so the string must outlive its use through this record.
    prueba_pa_dialogo.nombre_forjado = const_cast<char *>(forjado);
    prueba_pa_boton = boton;
}

// The moment labels: each labelling logged with its range.
static void rotulos(panyo_t *, int desde, int hasta)
{
    prueba_pa_llamadas.push_back("pmom_rotula_viguetas " + std::to_string(desde) + " " + std::to_string(hasta));
}
// Static initialisation installs the observer; the comma expression discards the call's result and
// yields true.
[[maybe_unused]] static const bool s_rotulos = (pmom_pon_observador(rotulos), true);
