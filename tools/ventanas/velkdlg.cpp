// velkdlg - shows one dialog of a resource set, chosen by its number, runs
// it through the dialog engine and prints how it ended:
//
//     VELK_RAIZ=<build>/unidad VELK_VENTANAS=x11 velkdlg [CONJUNTO [NUMERO]]
//
// CONJUNTO is the set's base name in the drive's \usr\VELK\BRALDEN (DEMO
// when left out) and NUMERO the dialog's record (1 when left out).  The
// run's result comes out as "resultado: N" (1 Aceptar, 0 Cancelar, Escape
// or the close box), then one line per item that holds a value: the text
// of an edit ("texto N: ..."), the mark of a check box or radio button
// ("marca N: 0|1").  Headless nobody can answer, so the program clicks
// Aceptar itself.  Exit code 0 after a run, 1 when the set has no such
// dialog or it cannot be made, 2 for arguments it cannot take, 5 when the
// window system cannot be opened.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_unidad.h"
#include "plat_ventana.h"
#include "plat_ventanas.h"
#include "recurgen.h"
#include "velkconf.h"
#include "zonas.h"

static bool s_sin_pantalla = false;

// Headless: the first turn of the run clicks the Aceptar button.
static int16_t func_dialogo(qdlog d, qevt)
{
    static bool pulsado = false;
    if (s_sin_pantalla && !pulsado && d->OKBoton != nullptr && d->OKBoton->hWControl != nullptr) {
        pulsado = true;
        plat_rect_t r;
        plat_ventana_rect(d->OKBoton->hWControl, &r);
        plat_entrada_pausa(500);
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    }
    return 1;
}

// Whether the set (base file or the language file in use) holds the
// dialog: the engine treats a missing record as an internal error, a
// person who typed a wrong number deserves a plain message.
static bool tiene_dialogo(const char *ruta, int16_t id)
{
    char extensiones[2][16];
    snprintf(extensiones[0], sizeof extensiones[0], ".r%02d", res_IdiomaActual() > 0 ? res_IdiomaActual() : 0);
    snprintf(extensiones[1], sizeof extensiones[1], ".r00");
    for (const char *ext : extensiones) {
        char suite[128], sistema[1024];
        snprintf(suite, sizeof suite, "%s%s", ruta, ext);
        if (plat_ruta_sistema(suite, sistema, sizeof sistema) != 0) continue;
        FILE *f = fopen(sistema, "rb");
        if (f == nullptr) continue;
        cabres_t cab;
        bool esta = i_GetPosRegRes(f, rs_DIALOGO, id, &cab) != FALSO;
        fclose(f);
        if (esta) return true;
    }
    return false;
}

static plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

static plat_hwnd_t crea_principal(void)
{
    plat_clase_t c;
    memset(&c, 0, sizeof c);
    c.nombre = "VelkDlgPrincipal";
    c.proc = proc_principal;
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    if (!plat_clase_registra(&c)) return nullptr;
    return plat_ventana_crea(0, "VelkDlgPrincipal", "VELK", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, plat_pantalla_ancho(),
                             plat_pantalla_alto(), nullptr, 0, nullptr);
}

int main(int argc, char **argv)
{
    const char *conjunto = argc > 1 ? argv[1] : "DEMO";
    long numero = argc > 2 ? strtol(argv[2], nullptr, 10) : 1;
    if (strlen(conjunto) > 64 || strpbrk(conjunto, "/\\:.") != nullptr || numero < 0 || numero > 32767) {
        fprintf(stderr, "uso: velkdlg [CONJUNTO [NUMERO]]\n");
        return 2;
    }
    const char *sistema = plat_ventanas_inicia();
    s_sin_pantalla = strcmp(sistema, "headless") == 0;
    if (s_sin_pantalla) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    conf_lee_internacional(NULL);
    dlg_InstalaFuncionesError();

    plat_hwnd_t principal = crea_principal();
    if (principal == nullptr) {
        fprintf(stderr, "velkdlg: no se pudo crear la ventana principal\n");
        return 1;
    }
    plat_rect_t cli;
    plat_ventana_rect_cliente(principal, &cli);
    bucle_SetVentanaPrincipal(principal);
    d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
    d_DefineZonas(1, nullptr);   // the drawing zone takes the whole window
    dlg_InicDialogos();
    pal_CreaCache();
    fnt_CreaFuentesVentana(principal);

    char ruta[96];
    snprintf(ruta, sizeof ruta, "/usr/VELK/BRALDEN/%s", conjunto);
    qdlog d = tiene_dialogo(ruta, static_cast<int16_t>(numero))
                  ? res_LeeDialogo(ruta, static_cast<int16_t>(numero), res_IdiomaActual())
                  : nullptr;
    if (d == nullptr) {
        fprintf(stderr, "velkdlg: el conjunto %s no tiene el dialogo %ld\n", conjunto, numero);
        plat_ventanas_termina();
        return 1;
    }
    dlg_SetFuncDlog(d, func_dialogo);
    int16_t r = dlg_EjecutaDlog(d);
    printf("resultado: %d\n", r);
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->tipo == _EditText) printf("texto %d: %s\n", it->id, it->text != nullptr ? it->text : "");
        if (it->tipo == _CajaChequeo || it->tipo == _RadioBoton)
            printf("marca %d: %d\n", it->id, dlg_ItemMarcado(it) ? 1 : 0);
    }
    dlg_LiberaDlog(d);
    plat_ventana_destruye(principal);
    plat_ventanas_termina();
    return 0;
}
