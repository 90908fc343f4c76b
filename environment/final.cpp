// final.cpp - the exit question.
#define MODULO_FUENTE "final (ENTORNO)"
#include "final.h"

#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Null texts count as a refusal and show no box. Without opcion the box has no check box; a
// non-zero *opcion opens it ticked and comes back as exactly 1 or 0.
int16_t final_pregunta(int16_t *opcion, const char *titulo, const char *mensaje)
{
    ASERTO_PUNTERO(titulo);
    ASERTO_PUNTERO(mensaje);
    if (titulo == NULL || mensaje == NULL) return 0;
    int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *opciones[1] = {"#627#"};
    int estados[1] = {opcion != NULL && *opcion ? 1 : 0};
    // The expanded text is freed only after the dialog has used it; if expansion gives NULL, the
    // raw message is shown instead.
    char *texto = msg_expande_entorno(mensaje);
    int16_t r = di_DlogGeneral(titulo, 0, "%s", 2, botones, static_cast<int16_t>(opcion != NULL ? 1 : 0),
                               _CajaChequeo, opciones, estados, CIERTO, texto != NULL ? texto : mensaje);
    if (texto != NULL) cad_libera(texto);
    if (r != 0) return 0;
    if (opcion != NULL) *opcion = static_cast<int16_t>(estados[0] ? 1 : 0);
    return 1;
}

int16_t final_confirma(int16_t *opcion) { return final_pregunta(opcion, "#625#", "#626#"); }
