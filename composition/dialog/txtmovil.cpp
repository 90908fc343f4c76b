// txtmovil.cpp - the movable texts of a plot file (txtmovil.h).
#include "txtmovil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplf_lee.h"

// Reads a plot file record by record into a list of movable texts, finds the one under a point and
// writes moves back into the file. What ties the list to the file is posicion_fichero: the reader
// notes it, a move patches the file at that offset, and a move that changes the file's length
// corrects the offsets behind it. An edit begins with txtmovil_empieza, which keeps the first
// displacements for the undo. Moves and undo both go through comunica, so each writes first and
// reports afterwards.
#define MODULO_FUENTE "txtmovil.cpp"

namespace {

char *copia(const char *t) { return t != NULL ? strdup(t) : NULL; }

// The strings of a record are strdup copies and the record comes from calloc, hence free; strings
// handed out by the vplf readers go through libera_cad instead.
void libera_texto(TxtMovil_t *t)
{
    if (t == NULL) return;
    free(t->texto);
    free(t->clave);
    free(t);
}

void libera_cad(char **t)
{
    if (*t != NULL) cad_libera(*t);
    *t = NULL;
}

// Colours above 15 wrap round: 15 stays 15, 16 becomes 1 and 30 becomes 15.
int16_t color_de_texto(int c)
{
    if (c == 0) return 7;
    return (int16_t)((c - 1) % 15 + 1);
}

// The result is FALSO whatever the message, so the reader can report and set its own result in one
// statement.
BOOL rechaza(const char *fichero, long offset, const char *por_que)
{
    aviso_interno("El fichero de dibujo %s no se puede editar (byte %ld): %s", FALSO, fichero, offset, por_que);
    return FALSO;
}

}   // namespace

TxtMovil_t *txtmovil_texto(const array_t *lista, uint32_t i)
{
    // A NULL list counts as an empty one, which is what txtmovil_lee leaves for a file without
    // texts.
    if (lista == NULL || i >= arr_GetNumElementos(lista)) return NULL;
    return static_cast<TxtMovil_t *>(arr_GetPuntero(lista, i));
}

void txtmovil_libera_lista(array_t **lista)
{
    if (lista == NULL || *lista == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(*lista); i++) {
        libera_texto(txtmovil_texto(*lista, i));
        // The slot is emptied with its record, so no freed address is left in the array when it is
        // destroyed.
        arr_SetPuntero(*lista, i, NULL);
    }
    arr_Destruir(*lista);
    *lista = NULL;
}

BOOL txtmovil_lee(const char *nombre_fpl, int16_t a, int16_t b, int16_t c, const texto_var_t *textoVar,
                  array_t **lista)
{
    (void)b;
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return FALSO;
    *lista = NULL;
    if (nombre_fpl == NULL) return FALSO;
    FILE *f = lc_fopen_si_existe(nombre_fpl, "rb");
    if (f == NULL) return rechaza(nombre_fpl, 0, "no existe o no se puede leer");
    BYTE colores[256];
    // 255 marks a layer that has been given no colour so far.
    memset(colores, 255, sizeof colores);
    int color = 0;
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    BOOL bien = CIERTO;
    for (;;) {
        const long inicio = ftell(f);
        BYTE codigo;
        BOOL fin = FALSO;
        if (vplf_lee_codigo(f, &codigo, &fin) < 0) {
            // The literal is split after the escape because the d that follows is a hexadecimal
            // digit and would be read as part of it.
            bien = rechaza(nombre_fpl, inicio, "el fichero acaba sin su c\xA2" "digo de fin");
            break;
        }
        // Records without a body keep this 1 and so pass the n <= 0 test after the switch.
        int n = 1;
        switch (codigo) {
        case VPLF_ATRIBUTOS:
        case VPLF_SOLO_CAPA: {
            BYTE capa = 0, col = 255;
            n = vplf_lee_atributos(f, codigo, NULL, &capa, NULL, &col, NULL, NULL);
            // 254 takes the colour of the layer in the same record and 255 leaves the current one,
            // as does a layer without a colour. With layer 1 defined in colour 3, a record of
            // layer 1 and colour 254 makes the next texts 3. The lookup happens here, so defining
            // the layer again later does not alter the colour in force.
            if (n > 0 && col == 254) color = colores[capa] != 255 ? colores[capa] : color;
            else if (n > 0 && col != 255) color = col;
            break;
        }
        case VPLF_CAPA: {
            BYTE capa = 0, col = 255;
            char *nombre = NULL;
            n = vplf_lee_capa(f, &capa, &nombre, NULL, &col, NULL, NULL);
            libera_cad(&nombre);
            if (n > 0 && col != 255) colores[capa] = col;
            break;
        }
        // Records that hold no movable text are still read whole, so that the next code is taken
        // from the right byte.
        case VPLF_LINEA: n = vplf_lee_linea(f, NULL, NULL, NULL, NULL); break;
        case VPLF_CIRCULO:
        case VPLF_CIRCULO_RELLENO: n = vplf_lee_circulo(f, NULL, NULL, NULL); break;
        case VPLF_ARCO: n = vplf_lee_arco(f, NULL, NULL, NULL, NULL, NULL, NULL); break;
        case VPLF_SOLIDO: n = vplf_lee_solido(f, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL); break;
        case VPLF_VERTICE: n = vplf_lee_vertice(f, NULL, NULL); break;
        case VPLF_TOTAL: n = vplf_lee_total(f, NULL, NULL); break;
        case VPLF_CADENA: {
            char *t = NULL;
            n = vplf_lee_cadena(f, &t);
            libera_cad(&t);
            break;
        }
        case VPLF_COMIENZA_POLILINEA:
        case VPLF_TERMINA_POLILINEA:
        case VPLF_COMIENZA_BLOQUE:
        case VPLF_TERMINA_BLOQUE: break;
        case VPLF_TEXTO:
        case VPLF_TEXTO_CON_CLAVE: {
            char *t = NULL, *clave = NULL;
            double x = 0, y = 0, alto = 0, ancho = 0, cs = 1, sn = 0, lon = 0, dx = 0, dy = 0;
            BYTE just = 1;
            int32_t pos = -1, pos_clave = -1;
            if (codigo == VPLF_TEXTO)
                n = vplf_lee_texto(f, &t, &x, &y, &just, &alto, &ancho, &cs, &sn, &lon, &pos);
            else
                n = vplf_lee_texto_con_clave(f, &t, &x, &y, &just, &alto, &ancho, &cs, &sn, &lon, &pos, &clave,
                                             &dx, &dy, &pos_clave);
            if (n > 0) {
                // calloc leaves x0 and y0 at 0 and clave NULL, the values a plain text needs; its
                // branch below fills in only the displacement and the offset.
                TxtMovil_t *m = static_cast<TxtMovil_t *>(calloc(1, sizeof(TxtMovil_t)));
                const char *visto = t;
                if (t != NULL && t[0] == '@' && textoVar != NULL)
                    visto = vplan_expande_texto(t, (int16_t)(a + c), 0, textoVar, NULL, 0, alto, ancho, 0, NULL);
                // visto may be t itself, so the copy has to be made before t is released below.
                m->texto = copia(visto != NULL ? visto : "");
                m->justificacion = just;
                m->altura = alto;
                m->anchura = ancho;
                m->coseno = cs;
                m->seno = sn;
                m->longitud = lon;
                m->color = color_de_texto(color);
                if (codigo == VPLF_TEXTO) {
                    m->desp_x = x;
                    m->desp_y = y;
                    m->posicion_fichero = pos;
                } else {
                    m->x0 = x;
                    m->y0 = y;
                    m->clave = copia(clave != NULL ? clave : "");
                    m->desp_x = dx;
                    m->desp_y = dy;
                    // A keyed text has two pairs in the file; the offset kept is that of the
                    // displacement, so a move leaves the base position alone.
                    m->posicion_fichero = pos_clave;
                }
                arr_AnyadirPuntero(l, m);
            }
            // Reached for a failed record too, so strings read before the cut are released.
            libera_cad(&t);
            libera_cad(&clave);
            break;
        }
        case VPLF_FIN:
            if (!vplf_cola_completa(f)) bien = rechaza(nombre_fpl, inicio, "el fichero no tiene su cola entera");
            n = 0;
            break;
        default: bien = rechaza(nombre_fpl, inicio, "c\xA2" "digo de registro desconocido"); break;
        }
        // The end code leaves here, before its n of 0 could be taken for a cut record.
        if (!bien || codigo == VPLF_FIN) break;
        if (n <= 0) {
            bien = rechaza(nombre_fpl, inicio, "registro cortado o da\xA4" "ado");
            break;
        }
    }
    lc_fclose(f);
    // A damaged file drops the texts read so far; a sound one without texts returns CIERTO with
    // *lista still NULL.
    if (!bien || arr_GetNumElementos(l) == 0) {
        txtmovil_libera_lista(&l);
        return bien;
    }
    *lista = l;
    return CIERTO;
}

int32_t txtmovil_busca(const array_t *lista, double x, double y)
{
    for (uint32_t i = 0; lista != NULL && i < arr_GetNumElementos(lista); i++) {
        const TxtMovil_t *t = txtmovil_texto(lista, i);
        double xs[4], ys[4];
        // The box is placed at base plus displacement, so a moved text is picked at its new place
        // without reading the file again.
        vplan_esquinas_texto(t->longitud, t->x0 + t->desp_x, t->y0 + t->desp_y, t->altura, t->justificacion,
                             t->coseno, t->seno, xs, ys);
        // strictly inside the convex box: on the same side of every edge
        int signo = 0;
        bool dentro = true;
        for (int k = 0; k < 4 && dentro; k++) {
            const int j = (k + 1) % 4;
            // The sign tells the side of the edge the point is on. The corners may run either way
            // round, since only a change of sign or a zero rejects. For a box 10..12 by 20..20.5,
            // the point (11, 20) gives 0 on the lower edge and is outside.
            const double cr = (xs[j] - xs[k]) * (y - ys[k]) - (ys[j] - ys[k]) * (x - xs[k]);
            const int s = cr > 1e-12 ? 1 : cr < -1e-12 ? -1 : 0;
            if (s == 0 || (signo != 0 && s != signo)) dentro = false;
            signo = s;
        }
        if (dentro) return (int32_t)i;
    }
    return -1;
}

void txtmovil_empieza(txtmovil_edicion_t *e, const char *fichero, array_t *lista, txtmovil_funcion_t funcion)
{
    e->fichero = fichero != NULL ? fichero : "";
    e->lista = lista;
    e->funcion = funcion;
    e->desp_x.clear();
    e->desp_y.clear();
    e->movidos.clear();
    // These vectors run parallel to the list, so texts must not be added, removed or reordered
    // while the edit lasts.
    for (uint32_t i = 0; lista != NULL && i < arr_GetNumElementos(lista); i++) {
        e->desp_x.push_back(txtmovil_texto(lista, i)->desp_x);
        e->desp_y.push_back(txtmovil_texto(lista, i)->desp_y);
    }
}

// Writes the text's new displacement and tells the caller; nothing changes
// when the file does not take it.
static BOOL comunica(txtmovil_edicion_t *e, TxtMovil_t *t, double dx, double dy)
{
    int32_t cambio = 0;
    const int32_t pos = t->posicion_fichero;
    if (vplfile_parchea(e->fichero.c_str(), pos, dx, dy, &cambio) == VPLF_PARCHE_RECHAZADO) {
        aviso_interno("El texto %s no se ha movido: no se ha podido escribir en %s", FALSO, t->texto,
                      e->fichero.c_str());
        return FALSO;
    }
    // a pair that changed its length moves the pairs after it
    for (uint32_t i = 0; cambio != 0 && i < arr_GetNumElementos(e->lista); i++) {
        TxtMovil_t *o = txtmovil_texto(e->lista, i);
        if (o->posicion_fichero > pos) o->posicion_fichero += cambio;
    }
    t->desp_x = dx;
    t->desp_y = dy;
    if (e->funcion != NULL) e->funcion(t->clave, dx, dy);
    return CIERTO;
}

BOOL txtmovil_mueve(txtmovil_edicion_t *e, uint32_t i, double dx, double dy)
{
    TxtMovil_t *t = txtmovil_texto(e->lista, i);
    if (t == NULL) return FALSO;
    if (!comunica(e, t, t->desp_x + dx, t->desp_y + dy)) return FALSO;
    // Noted only after the file took the move, so the undo has no refused moves to go through.
    e->movidos.push_back(i);
    return CIERTO;
}

BOOL txtmovil_deshaz(txtmovil_edicion_t *e)
{
    BOOL bien = CIERTO;
    for (uint32_t i : e->movidos) {
        TxtMovil_t *t = txtmovil_texto(e->lista, i);
        if (t == NULL || i >= e->desp_x.size()) continue;
        // The displacement is set to the stored value, not reduced by the moves, so no rounding
        // builds up; a failure does not stop the texts that remain.
        if (!comunica(e, t, e->desp_x[i], e->desp_y[i])) bien = FALSO;
    }
    return bien;
}
