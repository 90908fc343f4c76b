// p_edita.cpp - the door to the frame editor (see p_edita.h).
#include "p_edita.h"

#include "flj.h"
#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"

#define MODULO_FUENTE "p_edita (PORTICO)"

#define PORT_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define PORT_TEXTO_NO_DISPONIBLE 191   // the editor is not available
#define PORT_TEXTO_PORTICO_FUERA 192   // frame %u is not in group %u (%u frames)

port_editor_t *port_slot_editor(void)
{
    static port_editor_t s_editor = NULL;
    return &s_editor;
}

void port_registra_servicios(port_editor_t editor) { *port_slot_editor() = editor; }

static const char *texto(uint16_t n, const char *defecto)
{
    const char *t = msg_texto(PORT_CATALOGO, n);
    return t != NULL && *t != '\0' ? t : defecto;
}

void port_edita_portico(const struct obra_t *obra, uint16_t grupo, uint16_t portico, array_t *porticos_grupo,
                        opc_portico_t *opc, port_graba_flecha_viga_t graba_flecha,
                        port_edita_pretensado_t edita_pretensado,
                        port_graba_tramo_pretensado_t graba_tramo_pretensado)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(opc);
    if (obra == NULL || opc == NULL) return;
    const uint16_t n = vig_num_porticos_grupo(grupo);
    if (portico < 1 || portico > n) {
        aviso_interno(texto(PORT_TEXTO_PORTICO_FUERA, "El p\xa2rtico %u no est\xa0 en el grupo %u (%u p\xa2rticos)"),
                      FALSO, (unsigned)portico, (unsigned)grupo, (unsigned)n);
        return;
    }
    port_editor_t editor = *port_slot_editor();
    if (editor == NULL) {
        aviso_interno("%s", FALSO, texto(PORT_TEXTO_NO_DISPONIBLE, "Edici\xa2n de p\xa2rticos no disponible en esta versi\xa2n"));
        return;
    }
    // The job's deflection file, for the whole edit, when the job has one
    // (a job whose beams were never calculated has none, and its spans get
    // no deflections); one the caller holds open is left to it.
    BOOL abierto = FALSO;
    if (!flj_abierto() && obra->nombre != NULL) {
        char *flj = opath_fichero_obra_res(obra->nombre, ".FLJ");
        if (flj != NULL && vdir_existe_fichero(flj)) abierto = flj_abre(obra->nombre);
        cad_libera(flj);
    }
    editor(obra, grupo, portico, porticos_grupo, opc, graba_flecha, edita_pretensado, graba_tramo_pretensado);
    if (abierto) flj_cierra();
}
