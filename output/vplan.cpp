// vplan.cpp - output channels and the channel stack.
#define MODULO_FUENTE "vplan (SALIDAS)"

#include "vplan.h"

#include <cstdio>
#include <cstring>

#include "array.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vpldxf.h"

// Creates, closes and destroys output channels, and builds the names and folders of plot files.
// Each channel carries one back end, chosen by its m_salida: a plot file, a DXF writer or a
// generic device. Creation pushes the channel on this stack and makes it current; destruction
// takes it off, releases the back end and then the channel. Functions that open a file create the
// channel first and destroy it again if the open fails. Closing also destroys, so a channel
// pointer must not be used afterwards.
static array_t *s_salidas = NULL;            // the stack; NULL while no channel exists
static vplan_salida_t *s_actual = NULL;      // its top, kept for the getter

/* ---------------------------------------------------------------- the stack */

vplan_salida_t *vplan_salida_actual(void) { return s_actual; }

int32_t vplan_num_salidas(void)
{
    // The array exists only while at least one channel does, so a NULL stack counts as 0 channels.
    return s_salidas != NULL ? static_cast<int32_t>(arr_GetNumElementos(s_salidas)) : 0;
}

vplan_salida_t *vplan_salida_pantalla_actual(void)
{
    // Searches from the top down, so the most recently created screen channel wins even when file
    // or DXF channels were stacked above it. With no screen channel, or an empty stack, it raises
    // the internal error and returns NULL.
    for (int32_t i = vplan_num_salidas() - 1; i >= 0; i--) {
        vplan_salida_t *s = static_cast<vplan_salida_t *>(arr_GetPuntero(s_salidas, static_cast<uint32_t>(i)));
        if (s != NULL && s->m_salida == SALIDA_PANTALLA) return s;
    }
    ERROR_INTERNO();
    return NULL;
}

int32_t vplan_salida(const vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    // SALIDA_ERR doubles as the answer for a NULL channel; vplan_crea_salida refuses that kind, so
    // no channel made there reports it.
    return salida != NULL ? salida->m_salida : SALIDA_ERR;
}

static void apila(vplan_salida_t *salida)
{
    // The array is made on the first push and destroyed by desapila with the last channel, so a
    // later push starts a new one.
    if (s_salidas == NULL) s_salidas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(s_salidas, salida);
    s_actual = salida;
}

// Takes the channel off the stack wherever it stands; FALSO when it is not there.
static BOOL desapila(vplan_salida_t *salida)
{
    int32_t n = vplan_num_salidas(), i = 0;
    // Compares addresses only and reads nothing through the pointer, so a channel that has already
    // left the stack can be refused without touching its memory.
    for (; i < n; i++)
        if (arr_GetPuntero(s_salidas, static_cast<uint32_t>(i)) == salida) break;
    ASERTO_TEXTO(i < n, "i < numSalidas");
    if (i >= n) return FALSO;
    arr_BorrarPuntero(s_salidas, static_cast<uint32_t>(i));
    if (n == 1) {
        arr_Destruir(s_salidas);
        s_salidas = NULL;
        s_actual = NULL;
    } else {
        // n is the count before the removal, so the new top is at n - 2. With channels A, B, C,
        // removing B leaves A, C and index 1 gives C, still current; removing C gives B.
        s_actual = static_cast<vplan_salida_t *>(arr_GetPuntero(s_salidas, static_cast<uint32_t>(n - 2)));
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- creation, closing, destruction */

static BOOL es_generica(int32_t tipo)
{
    // These four kinds draw through a vplgen_t. Creation and destruction both use this test to
    // decide which pointer of the channel is in use, so a new generic kind has to be added here.
    return tipo == SALIDA_PANTALLA || tipo == SALIDA_LIMITES || tipo == SALIDA_HDC || tipo == SALIDA_PANEL;
}

// On success a generic channel takes over generico, and vplan_destruye_salida later destroys it.
// When NULL is returned nothing has been pushed and generico still belongs to the caller. For file
// and DXF kinds the argument is ignored.
vplan_salida_t *vplan_crea_salida(int32_t tipo_salida, vplgen_t *generico)
{
    ASERTO(tipo_salida != SALIDA_ERR);
    if (tipo_salida == SALIDA_ERR) return NULL;
    if (tipo_salida == SALIDA_FILE) {
        // The zeroed memory matters: the pointers of the other back ends stay NULL, which the
        // closing, destroying and notifying functions test, and the origin starts at (0, 0).
        vplan_salida_t *s = static_cast<vplan_salida_t *>(mem_calloc(1, sizeof(vplan_salida_t)));
        s->m_salida = tipo_salida;
        s->vplan_file = vplf_crea();
        apila(s);
        return s;
    }
    if (es_generica(tipo_salida)) {
        ASERTO_PUNTERO(generico);
        if (generico == NULL) return NULL;
        vplan_salida_t *s = static_cast<vplan_salida_t *>(mem_calloc(1, sizeof(vplan_salida_t)));
        s->m_salida = tipo_salida;
        s->generico = generico;
        apila(s);
        return s;
    }
    if (tipo_salida == SALIDA_DXF_2D || tipo_salida == SALIDA_DXF_3D) {
        vplan_salida_t *s = static_cast<vplan_salida_t *>(mem_calloc(1, sizeof(vplan_salida_t)));
        s->m_salida = tipo_salida;
        s->dxf = vpldxf_crea();
        apila(s);
        return s;
    }
    ERROR_INTERNO();   // an unknown kind
    return NULL;
}

vplan_salida_t *vplan_crea_salida_fichero(const char *ruta, const char *modo)
{
    vplan_salida_t *s = vplan_crea_salida(SALIDA_FILE, NULL);
    if (s == NULL) return NULL;
    BYTE capa = 0;
    // The open reports a layer through capa; it is kept in the channel because vplf_cierra needs
    // the highest layer when the file is closed. On failure the destruction also takes the channel
    // off the stack, so the previous one becomes current again.
    if (!vplf_abre(s->vplan_file, ruta, modo, &capa)) {
        vplan_destruye_salida(s);
        return NULL;
    }
    s->m_CapaMasAlta = capa;
    return s;
}

vplan_salida_t *vplan_crea_salida_fpl(const char *ruta) { return vplan_crea_salida_fichero(ruta, "w+b"); }

vplan_salida_t *vplan_crea_plano(const char *dirBase, const char *nombreObra, const char *nombreBase)
{
    char ruta[VELK_MAX_PATH];
    // The folders must exist before the file is opened in them. If a name is refused, no folder is
    // made, the path comes back empty and the result is NULL.
    vplan_crea_directorios_planos(dirBase, nombreObra);
    vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
    if (ruta[0] == 0) return NULL;
    return vplan_crea_salida_fpl(ruta);
}

static vplan_salida_t *crea_dxf(int32_t tipo, const char *ruta, int32_t divEscala, const char *phi,
                                const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows)
{
    vplan_salida_t *s = vplan_crea_salida(tipo, NULL);
    if (s == NULL) return NULL;
    // The kind is passed twice: once to mark the channel, and here to tell the writer whether it
    // is 2D or 3D.
    if (!vpldxf_abre(s->dxf, ruta, divEscala, phi, tipoLetra, paraAutocad, paraWindows, tipo)) {
        vplan_destruye_salida(s);
        return NULL;
    }
    return s;
}

vplan_salida_t *vplan_crea_salida_dxf(const char *ruta, int32_t divEscala, const char *phi,
                                      const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows)
{
    return crea_dxf(SALIDA_DXF_2D, ruta, divEscala, phi, tipoLetra, paraAutocad, paraWindows);
}

vplan_salida_t *vplan_crea_salida_dxf_3D(const char *ruta, int32_t divEscala, const char *phi,
                                         const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows)
{
    return crea_dxf(SALIDA_DXF_3D, ruta, divEscala, phi, tipoLetra, paraAutocad, paraWindows);
}

vplan_salida_t *vplan_crea_salida_generica(int32_t tipo_salida, void *datos, escal_t *escala,
                                           const vplgen_funciones_t *funciones,
                                           vplgen_destruye_t OnDestruyeDatosGraf)
{
    // The kind is checked before the vplgen_t is built, so after a refusal here datos has not been
    // handed on and remains the caller's.
    if (!es_generica(tipo_salida)) {
        ERROR_INTERNO();
        return NULL;
    }
    vplgen_t *g = vplgen_crea(datos, escala, funciones, OnDestruyeDatosGraf);
    vplan_salida_t *s = vplan_crea_salida(tipo_salida, g);
    if (s == NULL) {
        vplgen_destruye(&g);
        return NULL;
    }
    vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_atributos(s, VPLAN_NOCAMBIAR, 0, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA);
    return s;
}

void vplan_pon_origen(vplan_salida_t *salida, double dx, double dy)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(salida->m_salida != SALIDA_ERR);
    // The new origin replaces the previous one; offsets do not add up over several calls.
    salida->dx = dx;
    salida->dy = dy;
}

// Returns the result of the back end's close, or CIERTO when there was nothing to close, as with a
// generic channel. The channel is destroyed in either case, so a failed close cannot be retried
// with the same pointer.
BOOL vplan_cierra_salida(vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    BOOL bien = CIERTO;
    // A file channel whose open failed has no m_file, and then the close is skipped.
    if (salida->m_salida == SALIDA_FILE && salida->vplan_file != NULL && salida->vplan_file->m_file != NULL)
        bien = vplf_cierra(salida->vplan_file, salida->m_CapaMasAlta);
    if ((salida->m_salida == SALIDA_DXF_2D || salida->m_salida == SALIDA_DXF_3D) && salida->dxf != NULL)
        bien = vpldxf_cierra(salida->dxf);
    vplan_destruye_salida(salida);
    return bien;
}

BOOL vplan_cierra_salida_dxf_comprobando(vplan_salida_t *salida, int *error)
{
    // Cleared before any check, so the early returns also leave a defined value; error may be
    // NULL.
    if (error != NULL) *error = 0;
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    if ((salida->m_salida != SALIDA_DXF_2D && salida->m_salida != SALIDA_DXF_3D) || salida->dxf == NULL) {
        vplan_cierra_salida(salida);
        return CIERTO;
    }
    const BOOL bien = vpldxf_cierra_comprobando(salida->dxf, error);
    vplan_destruye_salida(salida);
    return bien;
}

// Releases the channel without calling vplf_cierra or vpldxf_cierra; use vplan_cierra_salida when
// the result of the close matters. It may be called in any order, not just on the top channel.
void vplan_destruye_salida(vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    if (!desapila(salida)) return;   // not ours: never free what the stack does not hold
    if (salida->m_salida == SALIDA_FILE) {
        if (salida->vplan_file != NULL) vplf_destruye(salida->vplan_file);
    } else if (es_generica(salida->m_salida)) {
        if (salida->generico != NULL) vplgen_destruye(&salida->generico);
    } else if (salida->m_salida == SALIDA_DXF_2D || salida->m_salida == SALIDA_DXF_3D) {
        if (salida->dxf != NULL) vpldxf_destruye(salida->dxf);
    } else {
        ERROR_INTERNO();
    }
    mem_free(salida);
}

void vplan_notifica1(vplan_salida_t *salida)
{
    ASERTO_PUNTERO(salida);
    if (salida == NULL) return;
    // Only generic channels have this pointer; on a file or DXF channel it is NULL, so the
    // assertion fires and nothing is notified.
    ASERTO_PUNTERO(salida->generico);
    if (salida->generico != NULL) vplgen_notifica1(salida->generico);
}

void vplan_notifica2(vplan_salida_t *salida)
{
    ASERTO_PUNTERO(salida);
    if (salida == NULL) return;
    ASERTO_PUNTERO(salida->generico);
    if (salida->generico != NULL) vplgen_notifica2(salida->generico);
}

void *vplan_datos_genericos(const vplan_salida_t *salida)
{
    ASERTO_PUNTERO(salida);
    if (salida == NULL) return NULL;
    ASERTO_PUNTERO(salida->generico);
    if (salida->generico == NULL) return NULL;
    return vplgen_datos_dispositivo(salida->generico);
}

/* ---------------------------------------------------------------- plot folders and names */

static const char *o_vacio(const char *t) { return t != NULL ? t : ""; }

// A folder or file name of the plot tree: never a way out of it.
static BOOL nombre_seguro(const char *nombre)
{
    // NULL is accepted because it stands for a level that is left out. "OBRA1" and "A.B" pass;
    // "..", "A/B" and "C:" do not.
    if (nombre == NULL) return CIERTO;
    if (strcmp(nombre, ".") == 0 || strcmp(nombre, "..") == 0) return FALSO;
    return strpbrk(nombre, "/\\:") == NULL ? CIERTO : FALSO;
}

static BOOL nombres_seguros(const char *a, const char *b, const char *c)
{
    BOOL seguros = nombre_seguro(a) && nombre_seguro(b) && nombre_seguro(c);
    ASERTO_TEXTO(seguros, "nombre sin separadores de carpeta");
    return seguros;
}

// out must hold VELK_MAX_PATH characters. With "A", "OBRA1" and "P1" the path is
// /usr/VELK/PLANOS/A/OBRA1/P1.FPL; a NULL dirBase drops the A level. Callers recognise a refused
// name by an empty out.
void vplan_nombre_fichero_plano(const char *dirBase, const char *nombreObra, const char *nombreBase, char *out)
{
    ASERTO_PUNTERO(out);
    if (out == NULL) return;
    out[0] = 0;
    if (!nombres_seguros(dirBase, nombreObra, nombreBase)) return;   // no path at all
    const char *obra = o_vacio(nombreObra), *base = o_vacio(nombreBase);
    ASERTO_TEXTO(strlen(obra) <= 8, "strlen(nombreObra) <= 8");
    ASERTO_TEXTO(strlen(base) <= 8, "strlen(nombreBase) <= 8");
    if (dirBase != NULL) {
        ASERTO(strlen(dirBase) <= 8);
        snprintf(out, VELK_MAX_PATH, "/usr/VELK/PLANOS/%s/%s/%s.FPL", dirBase, obra, base);
    } else {
        snprintf(out, VELK_MAX_PATH, "/usr/VELK/PLANOS/%s/%s.FPL", obra, base);
    }
}

// Gives the folder in which vplan_nombre_fichero_plano places its files, so the two formats must
// change together. A refused name leaves out empty, and the creating and deleting functions stop
// on that.
void vplan_directorio_planos(const char *dirBase, const char *nombreObra, char *out)
{
    ASERTO_PUNTERO(out);
    if (out == NULL) return;
    out[0] = 0;
    if (!nombres_seguros(dirBase, nombreObra, NULL)) return;
    const char *obra = o_vacio(nombreObra);
    ASERTO_TEXTO(strlen(obra) <= 8, "strlen(nombreObra) <= 8");
    if (dirBase != NULL) {
        ASERTO(strlen(dirBase) <= 8);
        snprintf(out, VELK_MAX_PATH, "/usr/VELK/PLANOS/%s/%s", dirBase, obra);
    } else {
        snprintf(out, VELK_MAX_PATH, "/usr/VELK/PLANOS/%s", obra);
    }
}

static void crea_si_falta(const char *ruta)
{
    // An existing folder is left alone, so calling this again for the same work is harmless; a
    // failed creation is only asserted, not returned.
    if (vdir_existe_fichero(ruta)) return;
    int creado_directorio = vdir_mkdir(ruta);
    ASERTO(creado_directorio == 0);
}

void vplan_crea_directorios_planos(const char *dirBase, const char *nombreObra)
{
    char ruta[VELK_MAX_PATH];
    vplan_directorio_planos(dirBase, nombreObra, ruta);
    if (ruta[0] == 0) return;
    // The dirBase folder is the parent of ruta, so it has to be made first.
    if (dirBase != NULL) {
        char base[VELK_MAX_PATH];
        snprintf(base, sizeof base, "/usr/VELK/PLANOS/%s", dirBase);
        crea_si_falta(base);
    }
    crea_si_falta(ruta);
}

void vplan_borra_planos(const char *dirBase, const char *nombreObra)
{
    // patron is longer than ruta so that the four characters of the pattern and the final zero fit
    // even after a path of full length.
    char ruta[VELK_MAX_PATH], patron[VELK_MAX_PATH + 8];
    vplan_directorio_planos(dirBase, nombreObra, ruta);
    if (ruta[0] == 0) return;   // nothing is deleted outside the plot tree
    snprintf(patron, sizeof patron, "%s\\*.*", ruta);
    // The files go first because a folder normally has to be empty before it can be removed.
    vdir_borra_patron(patron);
    int result = vdir_rmdir(ruta);
    ASERTO(result == 0);
}

void vplan_nombre_detalle(const char *sufijo, char *out)
{
    ASERTO_PUNTERO(out);
    if (out == NULL) return;
    // The language number is padded to three digits and the suffix follows as given, with no
    // extension added: language 3 and suffix "A.FPL" give DETAL003A.FPL. A NULL suffix adds
    // nothing.
    snprintf(out, VELK_MAX_PATH, "/usr/VELK/PLANOS/DETAL%03d%s", static_cast<int>(Internacional.idioma),
             o_vacio(sufijo));
}
